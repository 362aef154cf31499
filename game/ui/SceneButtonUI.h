#pragma once
// A button of the simple screens that opens a scene (through the game manager) or a pooled pop-up, and
// reports the press when it names an event.
#include "engine/core/Component.h"

#include <string>

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

class SceneButtonUI : public engine::Component {
public:
    std::string sceneName;  // opened when set
    std::string popUpPath;  // else this pooled pop-up
    std::string eventName;  // logged first when set

    static void Fields(engine::FieldTable<SceneButtonUI>& t);

    void Start() override;
    void Clicked();
};

}  // namespace velmora
