/*
 * Links the map pages to the page scroller and the play button. On start it collects the pages if
 * none were listed, then jumps to the page of the map selected in GameManager. The play button
 * goes from the visible page to a map by its order in the settings, and hands over to that page's
 * own MapSelected, so a locked map is offered for purchase.
 */
#include "game/ui/selection/MapSelectionController.h"

#include "engine/json/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageScroller.h"
#include "game/core/GameManager.h"
#include "game/garage/ButtonBinding.h"
#include "game/ui/selection/MapButtonUI.h"

#include <algorithm>

namespace velmora {

void MapSelectionController::Fields(engine::FieldTable<MapSelectionController>& t) {
    t.Add("buttonList", &MapSelectionController::buttonList).Add("scrollSnap", &MapSelectionController::scrollSnap)
        .Add("playButton", &MapSelectionController::playButton);
}

void MapSelectionController::Start() {
    if (buttonList.empty())
        for (MapButtonUI* page : GetComponentsInChildren<MapButtonUI>(true)) buttonList.emplace_back(page);
    BindButton(playButton.Get(), this, &MapSelectionController::StartGameClicked);
    SetLastSelectedMap();
}

void MapSelectionController::SetLastSelectedMap() {
    if (!scrollSnap) return;
    const MapType selected = GameManager::Instance()->mapType;
    // The index in the list is used as the page number, so an empty entry is skipped but still
    // counts. Without a match the scroller stays where it is.
    for (size_t i = 0; i < buttonList.size(); ++i)
        if (buttonList[i] && buttonList[i]->mapType == selected) {
            scrollSnap->JumpToPage(static_cast<int>(i));
            return;
        }
}

void MapSelectionController::StartGameClicked() {
    if (!scrollSnap) return;
    // Pages count from 0 and map orders from 1, so the first page looks for order 1.
    const int order = scrollSnap->currentPage() + 1;
    const auto& maps = GameManager::Instance()->firebaseSettings.MapInfoList;
    auto info = std::find_if(maps.begin(), maps.end(), [&](const MapInfo& m) { return m.order == order; });
    if (info == maps.end()) return;
    for (auto& page : buttonList)
        if (page && page->mapType == info->mapType) {
            page->MapSelected();
            return;
        }
}

}  // namespace velmora
