#pragma once
// The music track of a scene: played once the audio manager is ready; the same track already playing
// goes on, so it runs on across scene loads until a scene with another track opens.
#include "engine/core/Component.h"

#include <string>

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

class SceneMusic : public engine::Component {
public:
    std::string audioKey;

    static void Fields(engine::FieldTable<SceneMusic>& t);

    void Start() override { StartRoutine(PlayWhenReady()); }

private:
    engine::Routine PlayWhenReady();
};

}  // namespace velmora
