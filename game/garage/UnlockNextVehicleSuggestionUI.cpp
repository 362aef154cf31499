/*
 * Suggests the cheapest locked car when the player has the coins for it, and otherwise switches
 * its own object off. Start makes that choice once and stores the car's id, which Reveal uses for
 * the picture and GoToNextVehicle for the garage. The check is not repeated if the coins change
 * later.
 */
#include "game/garage/UnlockNextVehicleSuggestionUI.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/core/logging/LogManager.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/economy/InventoryManager.h"
#include "game/garage/ButtonBinding.h"
#include "game/garage/CarManager.h"
#include "game/core/logging/VelmoraLogConstants.h"

namespace velmora {

void UnlockNextVehicleSuggestionUI::Fields(engine::FieldTable<UnlockNextVehicleSuggestionUI>& t) {
    t.Add("targetY", &UnlockNextVehicleSuggestionUI::targetY)
        .Add("targetGO", &UnlockNextVehicleSuggestionUI::targetGO)
        .Add("thumbnailParent", &UnlockNextVehicleSuggestionUI::thumbnailParent)
        .Add("goButton", &UnlockNextVehicleSuggestionUI::goButton);
}

void UnlockNextVehicleSuggestionUI::Start() {
    BindButton(goButton.Get(), this, &UnlockNextVehicleSuggestionUI::GoToNextVehicle);
    CarManager* cars = CarManager::Instance();
    cheapestLockedCarId = cars->GetCheapestLockedCarId();
    const CarInfo* car = cars->GetCar(cheapestLockedCarId);
    // The null test comes first because there may be no car for the id, for which no price can be
    // read.
    isSuggestionActive = car && InventoryManager::Instance()->CheckInventoryItem(InventoryItemType::Coin, car->GetPrice());
    if (isSuggestionActive) StartRoutine(Reveal());
    else gameObject()->SetActive(false);
}

engine::Routine UnlockNextVehicleSuggestionUI::Reveal() {
    if (engine::GameObject* placeholder = targetGO.Get()) engine::Destroy(placeholder);
    const CarInfo* car = CarManager::Instance()->GetCar(cheapestLockedCarId);
    // The picture goes under this object itself when no thumbnailParent is set.
    engine::Transform* parent = thumbnailParent ? &thumbnailParent->transform() : &transform();
    if (car) engine::Instantiate(VelmoraPrefabConstants::PREFAB_THUMBNAIL_BASE + car->PrefabName, parent);
    // The same constant serves as the delay and the length of the slide: 0.5 seconds of waiting
    // and 0.5 of movement bring the panel to targetY about one second after Start.
    co_await engine::Wait::Seconds(kRevealSeconds);
    LogManager::LogCustom(VelmoraLogConstants::EVENT_UNLOCK_NEXT_VEHICLE_SUGGESTION);
    engine::Tweens::LocalMoveY(transform(), targetY, kRevealSeconds);
}

void UnlockNextVehicleSuggestionUI::GoToNextVehicle() {
    LogManager::LogCustom(VelmoraLogConstants::EVENT_UNLOCK_NEXT_VEHICLE_SUGGESTION_OK);
    // Stored before the scene change so that the car selection scene can find the id when it
    // loads.
    GameManager::Instance()->AddSceneParameter(VelmoraConstants::SCENE_PARAMETER_SELECTED_VEHICLE_ID, cheapestLockedCarId);
    GameManager::LoadScene(VelmoraConstants::SCENE_CAR_SELECTION);
}

}  // namespace velmora
