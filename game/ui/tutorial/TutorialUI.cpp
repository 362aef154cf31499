/*
 * Holds the drawing back while a tutorial overlay is new, then lets one touch dismiss it. Start
 * records the tutorial as complete and launches a routine that waits out the delay. Until that
 * routine sets isTouchEnabled, Update ignores input; afterwards it passes the first touch to
 * CloseTutorial, which tells the car, logs the finish and destroys the overlay.
 */
#include "game/ui/tutorial/TutorialUI.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/json/EnumNames.h"
#include "engine/json/FieldTable.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "game/core/logging/LogManager.h"
#include "game/drawing/LineDrawController.h"
#include "game/vehicle/CarController.h"

namespace velmora {

void TutorialUI::Fields(engine::FieldTable<TutorialUI>& t) {
    t.Add("tutorialType", &TutorialUI::tutorialType).Add("delay", &TutorialUI::delay);
}

void TutorialUI::Start() {
    if (LineDrawController* lines = Lines()) lines->isEnabled = false;
    if (DataManager::IsManagerActive())
        if (auto common = DataManager::Instance()->GetData<CommonData>()) common->CompleteTutorial(tutorialType);
    StartRoutine(EnableTouchAfterDelay());
}

engine::Routine TutorialUI::EnableTouchAfterDelay() {
    co_await engine::Wait::Seconds(delay);
    isTouchEnabled = true;
    if (LineDrawController* lines = Lines()) lines->isEnabled = true;
}

void TutorialUI::Update() {
    // Both tests read a held state, so a finger resting on the screen since before the delay ended
    // closes the overlay without a new touch.
    if (isTouchEnabled && (engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0))) CloseTutorial();
}

void TutorialUI::CloseTutorial() {
    if (!carController) carController = engine::Engine::Current().FindObjectOfType<CarController>();
    if (CarController* car = carController.Get()) car->CloseTutorial();
    LogManager::LogCustom("TutorialFinished_" + std::string(engine::EnumToName(tutorialType).value_or("")));
    // Comes last because this component goes with its object, so no member may be used after it.
    engine::DestroyImmediate(gameObject());
}

LineDrawController* TutorialUI::Lines() {
    if (!drawController) drawController = LineDrawController::Find();
    return drawController.Get();
}

}  // namespace velmora
