#pragma once
// The finish line of a level terrain: the car crossing it has the targets checked, once per attempt.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

class GameTargetController;

class GameFinishController : public engine::Component {
public:
    bool isTriggered = false;
    engine::Ref<GameTargetController> gameTargetController;  // found on first use

    static void Fields(engine::FieldTable<GameFinishController>& t);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void ResetFinishController() { isTriggered = false; }
};

}  // namespace velmora
