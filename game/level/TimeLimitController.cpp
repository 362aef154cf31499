/*
 * Keeps one countdown routine at a time: StartTimer replaces whatever is running, and each tick
 * takes a period off target, reports the rest and ends the attempt at zero or below.
 */
#include "game/level/TimeLimitController.h"

#include "engine/core/Engine.h"
#include "engine/json/FieldTable.h"
#include "game/drawing/DrawLimitCollaborators.h"
#include "game/level/GameTargetWidget.h"
#include "game/vehicle/CarController.h"

namespace velmora {

void TimeLimitController::Fields(engine::FieldTable<TimeLimitController>& t) {
    t.Add("target", &TimeLimitController::target).Add("timerCheckPeriod", &TimeLimitController::timerCheckPeriod);
}

void TimeLimitController::StartTimer(float duration) {
    target = duration;
    StopRoutine(routine);
    routine = StartRoutine(Countdown());
}

engine::Routine TimeLimitController::Countdown() {
    while (true) {
        // The wait comes first, so even a zero duration lasts one period. With target 2.5 and a
        // period of 1 the panel gets 1, 0 and 0 (-0.5 cut towards zero), and the attempt fails on
        // the third tick.
        co_await engine::Wait::Seconds(timerCheckPeriod);
        target -= timerCheckPeriod;
        if (!gameTargetUI) gameTargetUI = FindComponentImplementing<IGameTargetUI>();
        if (auto* widget = dynamic_cast<IGameTargetUI*>(gameTargetUI.Get())) widget->ReportTimer(int(target));
        if (target <= 0) {
            // Cleared before the game-over call, so a StartTimer made from within it does not try
            // to stop the routine that is still running here.
            routine = {};
            if (CarController* car = Car()) car->GameOverForTargetType(LevelFailReason::Time, int(car->GetDistance()), false);
            co_return;
        }
    }
}

CarController* TimeLimitController::Car() {
    if (!carController) carController = engine::Engine::Current().FindObjectOfType<CarController>();
    return carController.Get();
}

}  // namespace velmora
