/*
 * Trims the selection screen to the panel named in the scene parameter. It runs once, in Awake,
 * and only ever switches a panel off, so with no parameter or an unknown one both panels stay as
 * the scene has them.
 */
#include "game/ui/selection/SelectionPanels.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/ui/selection/SelectGameModePopUp.h"

#include <string>

namespace velmora {

void SelectionPanels::Fields(engine::FieldTable<SelectionPanels>& t) {
    t.Add("mapsPanel", &SelectionPanels::mapsPanel)
        .Add("roadMapPanel", &SelectionPanels::roadMapPanel)
        .Add("roadMapAlonePosition", &SelectionPanels::roadMapAlonePosition);
}

void SelectionPanels::Awake() {
    const auto panel = GameManager::Instance()->GetSceneParameter<std::string>(SelectGameModePopUp::PANEL_PARAMETER);
    if (panel == SelectGameModePopUp::PANEL_ROAD_MAP) {
        if (mapsPanel) mapsPanel->SetActive(false);
        // With the map pages hidden, the road map moves to its stand-alone place.
        if (roadMapPanel) roadMapPanel->SetAnchoredPosition(roadMapAlonePosition);
    } else if (panel == SelectGameModePopUp::PANEL_MAPS) {
        if (roadMapPanel) roadMapPanel->gameObject()->SetActive(false);
    }
}

}  // namespace velmora
