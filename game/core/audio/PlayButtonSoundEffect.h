#pragma once
// Makes the button on this object click, once the audio manager is ready.
#include "engine/core/Component.h"

namespace velmora {

class PlayButtonSoundEffect : public engine::Component {
public:
    void Start() override { StartRoutine(HookWhenReady()); }

private:
    engine::Routine HookWhenReady();
};

}  // namespace velmora
