#pragma once
// A level's drawing budget: every ended stroke costs its length rounded up; once the budget is below zero
// drawing stops, and a car that rolls back to where it stood then fails the level.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

class LineDrawController;
class IDrawLimitCar;
class IDrawReportUI;

class DrawLimitController : public engine::Component {
public:
    static constexpr float STALL_CHECK_PERIOD = 0.5f;  // seconds of game time

    float target = 0;                               // the remaining budget, world units
    engine::Ref<engine::Component> gameTargetUI;    // implements IDrawReportUI; found on first use
    engine::Ref<LineDrawController> drawController;  // the object tagged "LineDrawController"
    engine::Ref<engine::Component> carController;   // implements IDrawLimitCar; found on first use

    static void Fields(engine::FieldTable<DrawLimitController>& t);

    void LineDrawInput(float lineLength);

    LineDrawController* GetDrawController();
    IDrawLimitCar* GetCar();
    IDrawReportUI* GetGameTargetUI();

private:
    engine::Routine StallWatch();
};

}  // namespace velmora
