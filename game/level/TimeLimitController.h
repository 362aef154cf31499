#pragma once
// A level's time limit: counts down in game time, shows the seconds left on the target panel and fails the
// attempt when they run out.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

class CarController;

class TimeLimitController : public engine::Component {
public:
    float target = 0;  // seconds left
    float timerCheckPeriod = 1.0f;
    engine::RoutineHandle routine;
    engine::Ref<engine::Component> gameTargetUI;  // implements IGameTargetUI; found on first use
    engine::Ref<CarController> carController;     // found on first use

    static void Fields(engine::FieldTable<TimeLimitController>& t);

    void StartTimer(float duration);

private:
    engine::Routine Countdown();
    CarController* Car();
};

}  // namespace velmora
