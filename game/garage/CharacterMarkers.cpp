/*
 * Fills in the targets of the joint markers when they wake, so that part wiring can read them
 * without searching. A field that is already set is kept; an empty one falls back to the marker's
 * own object.
 */
#include "game/garage/CharacterMarkers.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace velmora {

void CharacterConnectionController::Fields(engine::FieldTable<CharacterConnectionController>& t) {
    t.Add("connectionType", &CharacterConnectionController::connectionType, {.enumNames = true})
        .Add("partGO", &CharacterConnectionController::partGO)
        .Add("hgJoint", &CharacterConnectionController::hgJoint);
}

void CharacterConnectionController::Awake() {
    if (!partGO) partGO = gameObject();
    // The hinge is looked for on the marker's own object, even when partGO names another one. If
    // there is none the field stays empty, and CharacterPartController skips the marker.
    if (!hgJoint) hgJoint = GetComponent<engine::HingeJoint2D>();
}

void CharacterPartJointReferenceController::Fields(engine::FieldTable<CharacterPartJointReferenceController>& t) {
    t.Add("connectionType", &CharacterPartJointReferenceController::connectionType, {.enumNames = true})
        .Add("partGO", &CharacterPartJointReferenceController::partGO);
}

void CharacterPartJointReferenceController::Awake() {
    if (!partGO) partGO = gameObject();
}

// Null when the object is gone or has no rigid body; the joint that asked then stays as its model
// defines it.
engine::Rigidbody2D* CharacterPartJointReferenceController::Body() const {
    engine::GameObject* part = partGO.Get();
    return part ? part->GetComponent<engine::Rigidbody2D>() : nullptr;
}

void CharacterConnectionSlotController::Fields(engine::FieldTable<CharacterConnectionSlotController>& t) {
    t.Add("connectionType", &CharacterConnectionSlotController::connectionType, {.enumNames = true})
        .Add("slotGO", &CharacterConnectionSlotController::slotGO);
}

void CharacterConnectionSlotController::Awake() {
    if (!slotGO) slotGO = gameObject();
}

}  // namespace velmora
