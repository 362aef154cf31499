/*
 * Lets the player watch the kept best run or export the last attempt. Refresh sets which buttons
 * can be pressed from what ReplayManager holds, and runs at Start and whenever the component is
 * enabled. The best run is looked up afresh on each press, so nothing is cached between refresh
 * and click.
 */
#include "game/ui/results/ReplayButtonsUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/localization/LocalizedUI.h"
#include "game/core/popups/PopUpBase.h"
#include "game/core/settings/LevelInfo.h"
#include "game/level/ReplayManager.h"

namespace velmora {
namespace {

constexpr const char* kExportKey = "ui.popup.results.export";
constexpr const char* kExportedKey = "ui.popup.results.exported";

const DriveReplay* BestRunHere() {
    if (!GameManager::IsManagerActive()) return nullptr;
    const GameManager* game = GameManager::Instance();
    // With no level selected the id is 0, and the map type is left to tell the runs apart.
    return ReplayManager::Instance()->BestRun(game->selectedLevel ? game->selectedLevel->levelId : 0, game->mapType);
}

}  // namespace

void ReplayButtonsUI::Fields(engine::FieldTable<ReplayButtonsUI>& t) {
    t.Add("watchButton", &ReplayButtonsUI::watchButton)
        .Add("exportButton", &ReplayButtonsUI::exportButton)
        .Add("exportLabel", &ReplayButtonsUI::exportLabel);
}

void ReplayButtonsUI::Start() {
    engine::Ref<ReplayButtonsUI> self(this);
    PopUpBase::SetCallBackForButton(watchButton.Get(), [self] {
        if (ReplayButtonsUI* buttons = self.Get()) buttons->WatchBestRun();
    });
    PopUpBase::SetCallBackForButton(exportButton.Get(), [self] {
        if (ReplayButtonsUI* buttons = self.Get()) buttons->ExportAttempt();
    });
    Refresh();
}

// Shown again for every result: a best run may have been kept by the attempt just ended.
void ReplayButtonsUI::Refresh() {
    if (engine::Button* watch = watchButton.Get()) watch->interactable = BestRunHere() != nullptr;
    if (engine::Button* save = exportButton.Get())
        save->interactable = ReplayManager::IsManagerActive() && ReplayManager::Instance()->lastAttempt.has_value();
    // Puts the first wording back, as an export for an earlier result may have changed it.
    if (LocalizedUI* label = exportLabel.Get()) label->RefreshText(kExportKey);
}

void ReplayButtonsUI::WatchBestRun() {
    const DriveReplay* best = BestRunHere();
    // The best run may be gone since the last refresh, in which case the pop-up stays open.
    if (!best) return;
    DriveReplay run = *best;  // the store may change while the scene switches
    // The clock is set running before the replay starts, as a stopped one would otherwise carry
    // over.
    engine::Time::SetTimeScale(1);
    if (PopUpBase* popUp = GetComponentInParent<PopUpBase>(true)) popUp->ClosePopUp();
    ReplayManager::Instance()->Watch(run);
}

void ReplayButtonsUI::ExportAttempt() {
    std::string failure = ReplayManager::Instance()->ExportLastAttempt();
    // The returned text is the error, and empty means success. After a failure the button stays
    // enabled, so the export can be tried again.
    if (!failure.empty()) return engine::Log::Error("ReplayButtonsUI: the attempt was not exported: {}", failure);
    if (engine::Button* save = exportButton.Get()) save->interactable = false;  // once is enough
    if (LocalizedUI* label = exportLabel.Get()) label->RefreshText(kExportedKey);
}

}  // namespace velmora
