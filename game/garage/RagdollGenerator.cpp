/*
 * Creates the driver under the seat and replaces it whole on each call to RegenerateCharacter. The
 * first build waits for the character manager, and later ones come from callers such as the pop-up
 * of unbought parts. EnableRagdoll and GoLimp pass through to the current character and do nothing
 * while there is none.
 */
#include "game/garage/RagdollGenerator.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/FieldTable.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/garage/CarUnlockController.h"
#include "game/garage/CharacterManager.h"
#include "game/garage/RagdollController.h"

namespace velmora {

void RagdollGenerator::Fields(engine::FieldTable<RagdollGenerator>& t) {
    t.Add("targetVehicle", &RagdollGenerator::targetVehicle).Add("targetPos", &RagdollGenerator::targetPos);
}

void RagdollGenerator::Start() { StartRoutine(BuildWhenPartsAreKnown()); }

// The worn parts are known once the character manager has loaded the record.
engine::Routine RagdollGenerator::BuildWhenPartsAreKnown() {
    CharacterManager::Instance();
    co_await CharacterManager::WaitForActivation();
    RegenerateCharacter();
}

void RagdollGenerator::RegenerateCharacter() {
    // The old character goes at once, before its successor exists, so a search for a
    // RagdollController cannot return the outgoing one.
    if (RagdollController* old = ragdoll.Get()) engine::DestroyImmediate(old->gameObject());
    ragdoll = nullptr;
    // Without a targetPos the character is placed under this component's own object.
    engine::Transform* seat = targetPos ? &targetPos->transform() : &transform();
    engine::GameObject* character = engine::Instantiate(VelmoraPrefabConstants::PREFAB_CHARACTER, seat);
    if (!character) return;
    character->transform().SetLocalPosition({});
    character->transform().SetLocalScale({1, 1, 1});
    RagdollController* controller = character->GetComponent<RagdollController>();
    if (!controller) return engine::Log::Error("RagdollGenerator: '{}' has no RagdollController", VelmoraPrefabConstants::PREFAB_CHARACTER);
    ragdoll = controller;
    // Without a car the bare character stays in place, but no parts are fitted.
    if (!targetVehicle) return;
    // Set before the rebuild, which reads it for the car's slots and body.
    controller->targetVehicle = targetVehicle;
    controller->RegenerateRagdoll();
    if (auto* lock = GetComponent<CarUnlockController>(); lock && lock->isInitialized) lock->RefreshState();  // a locked car's driver is grey too
}

void RagdollGenerator::EnableRagdoll(bool enable) {
    if (RagdollController* controller = ragdoll.Get()) controller->EnableRagdoll(enable);
}

void RagdollGenerator::GoLimp() {
    if (RagdollController* controller = ragdoll.Get()) controller->GoLimp();
}

}  // namespace velmora
