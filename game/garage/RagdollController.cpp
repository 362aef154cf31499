/*
 * Assembles the driver from part models and joins it to the car. RegenerateRagdoll fits each
 * active part, collects the markers and joints found in the children, wires them, and finally
 * records where each body rests. EnableRagdoll later restores from that record, so it does nothing
 * useful before a rebuild. The lists and dictionaries are snapshots of the object tree and go
 * stale when parts change without a refresh.
 */
#include "game/garage/RagdollController.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/garage/CharacterManager.h"
#include "game/garage/CharacterMarkers.h"
#include "game/garage/CharacterPartController.h"

namespace velmora {

void RagdollController::Fields(engine::FieldTable<RagdollController>& t) {
    t.Add("targetVehicle", &RagdollController::targetVehicle);
}

// The reference is looked up again when its object is gone or inactive, as happens after
// RagdollGenerator replaces the character. The result is written back to the caller's reference,
// even when the search finds nothing.
RagdollController* RagdollController::Shown(engine::Ref<RagdollController>& known) {
    RagdollController* shown = known.Get();
    if (!shown || !shown->gameObject()->activeInHierarchy()) known = shown = engine::Engine::Current().FindObjectOfType<RagdollController>();
    return shown;
}

void RagdollController::RegenerateRagdoll() {
    if (CharacterManager::IsManagerActive())
        for (const CharacterPart& part : CharacterManager::Instance()->GetActivePartList()) FitPart(part);
    RefreshRagdollController();
    RecordRestPose();
}

void RagdollController::FitPart(const CharacterPart& part) {
    engine::GameObject* model = engine::Instantiate(VelmoraPrefabConstants::PREFAB_CHARACTER_BASE + part.prefabName,
                                                    &transform());
    // Leaving here, before the removal, keeps the old part on when the new model cannot be made.
    if (!model) return;
    model->transform().SetLocalScale({1, 1, 1});
    // The new model is not in partList until CollectMarkers runs, so this search by type can only
    // hit the part being replaced.
    RemoveCharacterPart(part.partType);
    if (auto* controller = model->GetComponent<CharacterPartController>()) controller->SetPart(part);
    else engine::Log::Error("RagdollController: the part model '{}' has no CharacterPartController", part.prefabName);
    CharacterManager::Instance()->AddCharacterPart(part, false);
}

void RagdollController::SelectCharacterPart(const CharacterPart& charPart) {
    CharacterManager::Instance()->AddCharacterPart(charPart, false);
    RegenerateRagdoll();
}

void RagdollController::RemoveCharacterPart(CharacterPartType partType) {
    for (auto it = partList.begin(); it != partList.end(); ++it)
        if (CharacterPartController* part = it->Get(); part && part->charPart.partType == partType) {
            // Destroyed at once so that the CollectMarkers call later in a rebuild does not find
            // the old part among the children again. The erase invalidates the iterator, hence the
            // return straight after it.
            engine::DestroyImmediate(part->gameObject());
            partList.erase(it);
            return;
        }
}

void RagdollController::RefreshRagdollController() {
    // The lists must be fresh before the parts are refreshed, since each part is handed
    // referenceControllerList.
    CollectMarkers();
    for (const auto& ref : partList)
        if (CharacterPartController* part = ref.Get()) part->RefreshController(referenceControllerList);
    // Comes after the parts' own refresh because a joint still without a body at this point is
    // taken to belong to the car.
    AttachLooseJointsToCar();
    AnchorJointsAtSlots();
}

void RagdollController::CollectMarkers() {
    partList.clear();
    connectionList.clear();
    referenceControllerList.clear();
    slotList.clear();
    for (auto* part : GetComponentsInChildren<CharacterPartController>()) partList.emplace_back(part);
    for (auto* marker : GetComponentsInChildren<CharacterConnectionController>()) connectionList.emplace_back(marker);
    for (auto* reference : GetComponentsInChildren<CharacterPartJointReferenceController>())
        referenceControllerList.emplace_back(reference);
    // Slots are read from the car and the other three lists from the character. Without a car
    // slotList stays empty and no joint is anchored.
    if (engine::GameObject* car = targetVehicle.Get())
        for (auto* slot : car->GetComponentsInChildren<CharacterConnectionSlotController>()) slotList.emplace_back(slot);
}

engine::Rigidbody2D* RagdollController::CarBody() const {
    engine::GameObject* car = targetVehicle.Get();
    return car ? car->GetComponent<engine::Rigidbody2D>() : nullptr;
}

void RagdollController::AttachLooseJointsToCar() {
    engine::Rigidbody2D* carBody = CarBody();
    if (!carBody) return;
    for (engine::Joint2D* joint : GetComponentsInChildren<engine::Joint2D>())
        if (!joint->connectedBody) joint->SetConnectedBody(carBody);
}

void RagdollController::AnchorJointsAtSlots() {
    for (const auto& ref : slotList) {
        CharacterConnectionSlotController* slot = ref.Get();
        if (!slot || !slot->slotGO) continue;
        engine::HingeJoint2D* joint = GetCharacterPart(slot->connectionType);
        if (!joint) {
            engine::Log::Error("CharacterConnectionSlot not found");
            continue;
        }
        // The anchor is the slot's position relative to its own parent with z dropped: a slot at
        // (0.3, 1.2, 5) gives (0.3, 1.2).
        engine::Vector3 at = slot->slotGO->transform().localPosition();
        joint->SetAutoConfigureConnectedAnchor(false);
        joint->SetConnectedAnchor({at.x, at.y});
    }
}

// The first marker of the type decides. Null means either that there is no such marker or that its
// joint reference is empty, and the caller logs both alike.
engine::HingeJoint2D* RagdollController::GetCharacterPart(CharacterConnectionType connectionType) const {
    for (const auto& ref : connectionList)
        if (CharacterConnectionController* marker = ref.Get(); marker && marker->connectionType == connectionType)
            return marker->hgJoint.Get();
    return nullptr;
}

void RagdollController::RecordRestPose() {
    rigidBodyDict.clear();
    initialPosDict.clear();
    for (engine::Rigidbody2D* body : GetComponentsInChildren<engine::Rigidbody2D>()) {
        const std::string& name = body->gameObject()->name;
        // Bodies are keyed by object name, so names must be unique within the character: a second
        // body of the same name replaces the first in both dictionaries.
        rigidBodyDict[name] = body;
        initialPosDict[name] = body->transform().localPosition();
    }
}

// Whatever the flag: every body back where the last rebuild left it, free and at rest.
void RagdollController::EnableRagdoll(bool /*enable*/) {
    for (const auto& [name, ref] : rigidBodyDict) {
        engine::Rigidbody2D* body = ref.Get();
        if (!body) continue;
        // Both dictionaries are filled together, so the position is present for each name.
        // Rotation is not recorded; it goes back to 0 below.
        body->transform().SetLocalPosition(initialPosDict[name]);
        body->SetConstraints(engine::RigidbodyConstraints2D::None);
        body->SetVelocity({});
        body->SetRotation(0);
        body->SetAngularVelocity(0);
    }
    engine::PhysicsWorld::Get().SyncTransforms();
}

// Joints to the car are disabled, while other hinges stay connected and only lose their angle
// limits. EnableRagdoll does not undo this; RegenerateCharacter does, by building a new character.
void RagdollController::GoLimp() {
    engine::Rigidbody2D* carBody = CarBody();
    for (engine::Joint2D* joint : GetComponentsInChildren<engine::Joint2D>()) {
        if (carBody && joint->connectedBody.Get() == carBody) joint->SetEnabled(false);
        else if (auto* hinge = dynamic_cast<engine::HingeJoint2D*>(joint)) hinge->SetUseLimits(false);
    }
}

}  // namespace velmora
