#pragma once
// On pooled templates: hands the object back to its pool once the camera has left it far behind. The
// check runs while the object is in use (it restarts whenever the object is taken from its pool).
#include "engine/core/Component.h"

namespace velmora {

class ObjectRemover : public engine::Component {
public:
    static constexpr float CHECK_PERIOD = 3;        // seconds of game time
    static constexpr float REMOVE_DISTANCE = 100;  // world units from the camera

    engine::RoutineHandle checkCoroutine;

    void RestartCoroutines();

    void OnEnable() override;

private:
    engine::Routine CheckDistance();
    bool IsFarBehindCamera() const;
};

}  // namespace velmora
