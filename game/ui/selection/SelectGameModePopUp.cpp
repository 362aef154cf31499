/*
 * Turns the choice of game mode into a scene change. Init wires the three buttons, and both mode
 * buttons end in ModeSelected, which records the choice, returns the garage's pooled objects,
 * closes the pop-up and loads the map selection.
 */
#include "game/ui/selection/SelectGameModePopUp.h"

#include "engine/json/FieldTable.h"
#include "engine/pool/Pools.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/logging/LogManager.h"
#include "game/core/settings/VelmoraConstants.h"

namespace velmora {

void SelectGameModePopUp::Fields(engine::FieldTable<SelectGameModePopUp>& t) {
    t.Inherit<PopUpBase>()
        .Add("levelsButton", &SelectGameModePopUp::levelsButton)
        .Add("endlessButton", &SelectGameModePopUp::endlessButton)
        .Add("closeButton", &SelectGameModePopUp::closeButton);
}

void SelectGameModePopUp::Init() {
    PopUpBase::Init();
    // The callbacks hold a Ref instead of a bare this and test it, so a click that comes after the
    // pop-up is gone does nothing.
    engine::Ref<SelectGameModePopUp> self(this);
    SetCallBackForButton(levelsButton.Get(), [self] {
        if (self) self->ModeSelected(PANEL_ROAD_MAP);
    });
    SetCallBackForButton(endlessButton.Get(), [self] {
        if (self) self->ModeSelected(PANEL_MAPS);
    });
    SetCallBackForButton(closeButton.Get(), [self] {
        if (self) self->ClosePopUp();
    });
}

void SelectGameModePopUp::ModeSelected(const std::string& panel) {
    LogManager::LogCustom("GameModeSelected_" + panel);
    // Stored before the load, because SelectionPanels reads it in Awake under the same key. The
    // panel names must match on both sides.
    GameManager::Instance()->AddSceneParameter(PANEL_PARAMETER, panel);
    // the garage's pooled pieces go back before its scene does
    for (const char* pool : {VelmoraConstants::POOL_CAR_COLOR_BUTTON, VelmoraConstants::POOL_CAR_INFO_BAR, VelmoraConstants::POOL_LOCK})
        engine::Pools::Get().DespawnAll(pool);
    ClosePopUp();
    GameManager::LoadScene(VelmoraConstants::SCENE_MAP_SELECTION);
}

}  // namespace velmora
