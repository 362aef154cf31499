/*
 * Narrows a contact down to the car, looks the tutorial up in the player's data and hands its type
 * to the car's controller. The trigger's object is destroyed only after that, so an earlier return
 * leaves it ready for the next contact.
 */
#include "game/level/TutorialTrigger.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/Collider2D.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/vehicle/CarController.h"

namespace velmora {

void TutorialTrigger::Fields(engine::FieldTable<TutorialTrigger>& t) { t.Add("tutorialType", &TutorialTrigger::tutorialType); }

void TutorialTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject()->CompareTag(VelmoraConstants::TAG_CAR)) return;
    auto common = DataManager::IsManagerActive() ? DataManager::Instance()->GetData<CommonData>() : nullptr;
    // Without player data nobody can tell whether the tutorial was seen, so none is shown.
    if (!common || common->IsTutorialCompleted(tutorialType)) return;
    // The collider may sit on a child of the car, hence the search upwards.
    auto* car = other.gameObject()->GetComponentInParent<CarController>();
    if (!car) return;
    car->ShowTutorial(tutorialType);
    engine::Destroy(gameObject());
}

}  // namespace velmora
