/*
 * Turns the result of an ended attempt into one line of text and wires three buttons to the ways
 * on from it. Init binds the buttons, SetLevelResult fills the label, and a later press runs
 * Restart, NextLevel or MainMenu. Each of them closes the pop-up before it goes on: Restart drives
 * again in the same scene, the other two load a scene, and NextLevel falls back to Restart when
 * there is no further level to play.
 */
#include "game/level/LevelResultPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/json/EnumNames.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/level/LevelManager.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/level/StartRally.h"

#include <fmt/format.h>

#include <cctype>

namespace velmora {
namespace {

std::string Localized(const std::string& key) {
    return LocalizationManager::IsManagerActive() ? LocalizationManager::Instance()->GetLocalizedString(key) : key;
}

// A reason without a name counts as Crash, so its key ends in "reason.crash". The cast is needed
// because tolower is undefined for negative char values.
std::string ReasonKey(LevelFailReason reason) {
    std::string name(engine::EnumToName(reason).value_or("Crash"));
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return "ui.popup.levelfailed.reason." + name;
}

}  // namespace

void LevelResultPanel::Fields(engine::FieldTable<LevelResultPanel>& t) {
    t.Inherit<PopUpBase>()
        .Add("resultLabel", &LevelResultPanel::resultLabel)
        .Add("restartButton", &LevelResultPanel::restartButton)
        .Add("nextButton", &LevelResultPanel::nextButton)
        .Add("menuButton", &LevelResultPanel::menuButton);
}

void LevelResultPanel::Init() {
    PopUpBase::Init();
    // The callbacks hold a Ref and not the bare pointer, so a press that comes after the panel is
    // gone does nothing.
    engine::Ref<LevelResultPanel> self(this);
    auto call = [self](void (LevelResultPanel::*action)()) {
        return [self, action] {
            if (LevelResultPanel* panel = self.Get()) (panel->*action)();
        };
    };
    SetCallBackForButton(restartButton.Get(), call(&LevelResultPanel::Restart));
    SetCallBackForButton(nextButton.Get(), call(&LevelResultPanel::NextLevel));
    SetCallBackForButton(menuButton.Get(), call(&LevelResultPanel::MainMenu));
}

void LevelResultPanel::SetLevelResult(const LevelResult& levelResult) {
    result = levelResult;
    std::string line = result.isSucceed ? fmt::format("\u2605 {} / 3      \u25CF {}", result.starCount, result.coins)
                                        : Localized(ReasonKey(result.failReason));
    if (engine::Text* label = resultLabel.Get()) label->text = line;
}

void LevelResultPanel::Restart() {
    ClosePopUp();
    if (auto* rally = engine::Engine::Current().FindObjectOfType<StartRally>()) rally->RestartRally();
}

// The next level of the catalogue, when it is there and playable; otherwise this one again.
void LevelResultPanel::NextLevel() {
    GameManager* game = GameManager::Instance();
    const LevelInfo* current = game->selectedLevel;
    LevelManager* levels = LevelManager::IsManagerActive() ? LevelManager::Instance() : nullptr;
    LevelInfo* next = current && levels ? levels->GetLevelInfo(current->levelId + 1) : nullptr;
    // Once next is set, levels cannot be null, so the second test may use it. After level 4 with 4
    // still the current level, 5 is out of reach and 4 restarts; with 5 as the current level, 5
    // loads.
    if (!next || next->levelId > levels->GetCurrentLevel()) return Restart();
    ClosePopUp();
    // Selected before the load, since the star panel of the new scene reads selectedLevel when it
    // wakes.
    game->SelectLevel(*next);
    GameManager::LoadScene(VelmoraConstants::SCENE_GAME);
}

void LevelResultPanel::MainMenu() {
    ClosePopUp();
    GameManager::LoadScene(VelmoraConstants::SCENE_CAR_SELECTION);
}

}  // namespace velmora
