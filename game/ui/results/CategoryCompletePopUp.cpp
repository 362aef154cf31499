/*
 * Freezes the run when a map is completed, presents the next map and offers two ways on. Init
 * stops time and drawing, and each way out has to start time again: ClosePopUp does so for a
 * continued run, NextCategoryButtonClicked for the change of scene. Without an active GameManager
 * the picture and the level log are skipped, while the buttons still work.
 */
#include "game/ui/results/CategoryCompletePopUp.h"

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/json/EnumNames.h"
#include "engine/json/FieldTable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/core/logging/LogManager.h"
#include "game/core/settings/MapInfo.h"
#include "game/core/logging/VelmoraLogConstants.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/drawing/LineDrawController.h"

namespace velmora {
namespace {

// Looks the controller up on each call and does nothing if the scene has none.
void EnableDrawing(bool enable) {
    if (auto* draw = engine::Engine::Current().FindObjectOfType<LineDrawController>()) draw->isEnabled = enable;
}

}  // namespace

void CategoryCompletePopUp::Fields(engine::FieldTable<CategoryCompletePopUp>& t) {
    t.Inherit<PopUpBase>()
        .Add("continueButton", &CategoryCompletePopUp::continueButton)
        .Add("nextCategoryButton", &CategoryCompletePopUp::nextCategoryButton)
        .Add("nextMapImage", &CategoryCompletePopUp::nextMapImage);
}

void CategoryCompletePopUp::Init() {
    PopUpBase::Init();
    engine::Time::SetTimeScale(0);
    EnableDrawing(false);
    if (GameManager::IsManagerActive()) {
        GameManager* game = GameManager::Instance();
        LogManager::LogAchieveLevel(std::string(engine::EnumToName(game->mapType).value_or("")));
        const MapInfo* next = game->GetNextMapInfo();
        // GetNextMapInfo gives null when there is no next map, and then the completed map is
        // shown.
        ShowMap(next ? next->mapType : game->mapType);
    }
    engine::Ref<CategoryCompletePopUp> self(this);
    SetCallBackForButton(continueButton.Get(), [self] {
        if (self) self->ContinueButtonClicked();
    });
    SetCallBackForButton(nextCategoryButton.Get(), [self] {
        if (self) self->NextCategoryButtonClicked();
    });
}

void CategoryCompletePopUp::ShowMap(MapType map) {
    engine::Image* image = nextMapImage.Get();
    if (!image) return;
    // The map's name is appended directly to the prefix: Endless gives
    // "Sprites/Selection/MapEndless". If no sprite loads from there, the image keeps the one it
    // has.
    const std::string path = std::string(kMapSpritePrefix) + std::string(engine::EnumToName(map).value_or(""));
    if (auto sprite = engine::Resources::Load<engine::Sprite>(path)) image->sprite = sprite;
}

// However it closes (the continue button, the back key), the run goes on.
void CategoryCompletePopUp::ClosePopUp() {
    // A second close stops here, before it could restart time or drawing that something else has
    // stopped.
    if (!IsOpen()) return;
    EnableDrawing(true);
    engine::Time::SetTimeScale(1);
    PopUpBase::ClosePopUp();
}

void CategoryCompletePopUp::ContinueButtonClicked() {
    LogManager::LogCustom(VelmoraLogConstants::EVENT_CATEGORY_COMPLETE_POPUP_CONTINUE);
    ClosePopUp();
}

void CategoryCompletePopUp::NextCategoryButtonClicked() {
    LogManager::LogCustom(VelmoraLogConstants::EVENT_CATEGORY_COMPLETE_POPUP_NEXT_CATEGORY);
    // This path leaves without ClosePopUp, so the time scale that Init set to 0 must be restored
    // here.
    engine::Time::SetTimeScale(1);
    GameManager::LoadScene(VelmoraConstants::SCENE_MAP_SELECTION);
}

}  // namespace velmora
