#pragma once
// Counts full turns of the car and pays coins for them: a counter-clockwise turn is a front flip, a
// clockwise one a back flip worth twice as much. The first flip either way pays after 270 degrees.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class CarFlipController : public engine::Component {
public:
    static constexpr float kInitialTotalAngle = 180;

    bool isEnabled = true;
    float totalAngle = kInitialTotalAngle;  // accumulated signed rotation, offset by 180
    float checkPeriod = 0.2f;               // seconds of game time between checks
    int flipPrice = 25;                     // a front flip; a back flip pays twice this
    float lastRotation = 0;                 // the car's z angle at the last check, degrees
    bool isFrontFlip = false;               // a front flip was paid in the current turn
    bool isBackFlip = false;
    int flipCount = 0;
    engine::Ref<engine::Component> gameTargetUI;  // implements IFlipReportUI; found on first use

    static void Fields(engine::FieldTable<CarFlipController>& t);

    void Start() override;
    void EnableFlipController(bool enable) { isEnabled = enable; }
    int GetFlipCount() const { return flipCount; }
    void ResetController();
    void CheckRotation();  // one check, as the routine makes it every checkPeriod

private:
    engine::Routine FlipCheck();
    void FrontFlip();
    void BackFlip();
    void Pay(int coins, const char* eventName, const std::string& message);
    void ReportFlip();
};

}  // namespace velmora
