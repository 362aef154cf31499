/*
 * Keeps the drawing budget of a level. LineDrawInput charges each stroke, reports it to the target
 * widget and, once the budget is overdrawn, blocks further drawing and starts StallWatch, which
 * ends the drive if the car fails to get ahead. The collaborators are looked up on first use and
 * remembered.
 */
#include "game/drawing/DrawLimitController.h"

#include "engine/core/Engine.h"
#include "engine/json/FieldTable.h"
#include "game/drawing/DrawLimitCollaborators.h"
#include "game/drawing/LineDrawController.h"
#include "game/core/settings/LevelFailReason.h"

#include <cmath>

namespace velmora {
namespace {

template <class I> I* Resolve(engine::Ref<engine::Component>& remembered) {
    if (!remembered) remembered = FindComponentImplementing<I>();
    return dynamic_cast<I*>(remembered.Get());
}

}  // namespace

void DrawLimitController::Fields(engine::FieldTable<DrawLimitController>& t) {
    t.Add("target", &DrawLimitController::target).Add("drawController", &DrawLimitController::drawController);
}

void DrawLimitController::LineDrawInput(float lineLength) {
    int drawn = int(std::ceil(lineLength));
    target -= float(drawn);
    // Exactly zero does not count as overdrawn: with 5 left, a stroke of 2.3 costs 3 and leaves 2,
    // and a second one leaves -1 and stops drawing.
    if (target < 0) {
        if (LineDrawController* lines = GetDrawController()) lines->isDrawLimitReached = true;
        StartRoutine(StallWatch());
    }
    if (IDrawReportUI* widget = GetGameTargetUI()) widget->ReportDraw(drawn);
}

// The x where the car stood when the budget ran out is kept: rolling back to it fails the level.
engine::Routine DrawLimitController::StallWatch() {
    // GetCar also fills carController, which the next line dereferences.
    if (!GetCar()) co_return;
    float notedX = carController->transform().position().x;
    while (true) {
        co_await engine::Wait::Seconds(STALL_CHECK_PERIOD);
        IDrawLimitCar* car = GetCar();
        if (!car) co_return;
        // Equality counts too, so a car that has not moved since the budget ran out fails at the
        // first check.
        if (carController->transform().position().x <= notedX) {
            car->GameOverForTargetType(LevelFailReason::Draw, int(car->GetDistance()), false);
            co_return;
        }
    }
}

LineDrawController* DrawLimitController::GetDrawController() {
    if (!drawController) drawController = LineDrawController::Find();
    return drawController.Get();
}

IDrawLimitCar* DrawLimitController::GetCar() { return Resolve<IDrawLimitCar>(carController); }
IDrawReportUI* DrawLimitController::GetGameTargetUI() { return Resolve<IDrawReportUI>(gameTargetUI); }

}  // namespace velmora
