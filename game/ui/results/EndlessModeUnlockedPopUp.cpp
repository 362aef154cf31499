/*
 * Announces that endless mode is open and lets the player start it directly. Play selects the
 * endless map, applies its gravity and loads the game scene; cancel logs the choice and closes.
 */
#include "game/ui/results/EndlessModeUnlockedPopUp.h"

#include "engine/json/FieldTable.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/logging/LogManager.h"
#include "game/core/logging/VelmoraLogConstants.h"
#include "game/core/settings/VelmoraConstants.h"

namespace velmora {

void EndlessModeUnlockedPopUp::Fields(engine::FieldTable<EndlessModeUnlockedPopUp>& t) {
    t.Inherit<PopUpBase>().Add("playButton", &EndlessModeUnlockedPopUp::playButton);
}

// Cancel is the base's cancel button, which closes by itself; closing twice is harmless.
void EndlessModeUnlockedPopUp::Init() {
    PopUpBase::Init();
    LogManager::LogCustom(VelmoraLogConstants::EVENT_ENDLESS_MODE_POPUP_START);
    engine::Ref<EndlessModeUnlockedPopUp> self(this);
    // The handler holds a Ref, so a click that outlives the pop-up does nothing.
    SetCallBackForButton(playButton.Get(), [self] {
        if (self) self->PlayButtonClicked();
    });
    SetCallBackForCancelButton([self] {
        if (self) self->CancelButtonClicked();
    });
}

void EndlessModeUnlockedPopUp::PlayButtonClicked() {
    LogManager::LogCustom(VelmoraLogConstants::EVENT_ENDLESS_MODE_POPUP_PLAY);
    GameManager* game = GameManager::Instance();
    // The map is selected before the scene loads, so that GameManager already holds the choice
    // when the game starts.
    game->SelectMap(MapType::Endless);
    // Gravity is negated to point down: a value of 9.8 becomes {0, -9.8}. Without map info the
    // current gravity stays.
    if (const MapInfo* endless = game->GetMapInfo(MapType::Endless))
        engine::PhysicsWorld::Get().SetGravity({0, -endless->gravity});
    GameManager::LoadScene(VelmoraConstants::SCENE_GAME);
}

void EndlessModeUnlockedPopUp::CancelButtonClicked() {
    LogManager::LogCustom(VelmoraLogConstants::EVENT_ENDLESS_MODE_POPUP_CANCEL);
    ClosePopUp();
}

}  // namespace velmora
