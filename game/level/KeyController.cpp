/*
 * Destroys the key's game object when the car touches it, and the door's object with it through
 * OpenDoor. Start fills in a door only where the data named none.
 */
#include "game/level/KeyController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/Collider2D.h"
#include "game/core/logging/LogManager.h"
#include "game/core/settings/VelmoraConstants.h"

namespace velmora {

void DoorController::OpenDoor() {
    LogManager::LogCustom("Door_Opened");
    engine::Destroy(gameObject());
}

void KeyController::Fields(engine::FieldTable<KeyController>& t) { t.Add("door", &KeyController::door); }

void KeyController::Start() {
    if (!door) door = GetComponentInParent<DoorController>(true);
}

// A key without a door opens nothing and goes all the same.
void KeyController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isCollected || !other.gameObject()->CompareTag(VelmoraConstants::TAG_CAR)) return;
    // Set before the destruction, so that another touch cannot open the door and log it twice.
    isCollected = true;
    if (DoorController* opened = door.Get()) opened->OpenDoor();
    engine::Destroy(gameObject());
}

}  // namespace velmora
