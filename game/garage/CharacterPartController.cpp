/*
 * Joins one part model to the rest of the driver. Awake gathers the connection markers in the
 * model and swaps the part record for the catalogue's; RefreshController then matches each marker
 * by connection type with a joint record of this part and with a body from the list it is given.
 * It needs Awake to have run, since it goes through the markers gathered there.
 */
#include "game/garage/CharacterPartController.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/HingeJoint2D.h"
#include "game/garage/CharacterManager.h"
#include "game/garage/CharacterMarkers.h"

namespace velmora {
namespace {

// The first record of the type wins. The pointer leads into the part's own jointList, so it must
// not be kept once that list changes.
const CharacterJointInfo* JointOfType(const CharacterPart& part, CharacterConnectionType type) {
    for (const CharacterJointInfo& joint : part.jointList)
        if (joint.connectionType == type) return &joint;
    return nullptr;
}

// Empty references are passed over, and the first live one of the type wins, so the order of the
// list decides between duplicates.
CharacterPartJointReferenceController* ReferenceOfType(
    const std::vector<engine::Ref<CharacterPartJointReferenceController>>& references, CharacterConnectionType type) {
    for (const auto& ref : references)
        if (CharacterPartJointReferenceController* reference = ref.Get(); reference && reference->connectionType == type)
            return reference;
    return nullptr;
}

}  // namespace

void CharacterPartController::Fields(engine::FieldTable<CharacterPartController>& t) {
    t.Add("charPart", &CharacterPartController::charPart);
}

void CharacterPartController::Awake() {
    connectionList.clear();
    for (CharacterConnectionController* marker : GetComponentsInChildren<CharacterConnectionController>(true))
        connectionList.emplace_back(marker);
    // The argument is the field itself, so only the catalogue lookup in SetPart has an effect
    // here.
    SetPart(charPart);
}

void CharacterPartController::Start() {
    if (charPart.partType == CharacterPartType::Leg) {
        HideChild("leg_left_up");
        HideChild("leg_left_down");
    } else if (charPart.partType == CharacterPartType::Body) {
        HideChild("arm_left_up");
        HideChild("arm_left_down");
    }
}

void CharacterPartController::HideChild(const char* childName) {
    // A model without a child of this name is left as it is.
    if (engine::Transform* child = transform().Find(childName)) child->gameObject()->SetActive(false);
}

void CharacterPartController::SetPart(const CharacterPart& part) {
    charPart = part;
    if (!CharacterManager::IsManagerActive()) return;
    // An id the catalogue does not know keeps the record that was passed in, as does a call made
    // while no character manager is active.
    if (const CharacterPart* known = CharacterManager::Instance()->GetCharacterPartInfo(part.partId)) charPart = *known;
}

// A marker without a joint record or a reference keeps the joint its model defines.
void CharacterPartController::RefreshController(
    const std::vector<engine::Ref<CharacterPartJointReferenceController>>& jointRefList) {
    transform().SetLocalPosition(charPart.localPosition);
    for (const auto& ref : connectionList) {
        CharacterConnectionController* marker = ref.Get();
        engine::HingeJoint2D* joint = marker ? marker->hgJoint.Get() : nullptr;
        if (!joint) continue;
        const CharacterJointInfo* info = JointOfType(charPart, marker->connectionType);
        CharacterPartJointReferenceController* reference = ReferenceOfType(jointRefList, marker->connectionType);
        engine::Rigidbody2D* body = reference ? reference->Body() : nullptr;
        // Both are needed: the reference supplies the body to attach to, the record supplies the
        // two anchor points.
        if (!info || !body) continue;
        joint->SetConnectedBody(body);
        // Automatic configuration would work out the connected anchor itself and override the
        // catalogue's value, so it is switched off before that value is set.
        joint->SetAutoConfigureConnectedAnchor(false);
        joint->SetAnchor(info->anchorPoint);
        joint->SetConnectedAnchor(info->connectedAnchor);
    }
}

}  // namespace velmora
