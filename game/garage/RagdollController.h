#pragma once
// The driver character: fits the worn parts into itself, wires their joints to each other and to the car
// it sits in, and can put every body back in the pose of its last rebuild.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/data/CharacterPart.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class HingeJoint2D;
class Rigidbody2D;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class CharacterConnectionController;
class CharacterConnectionSlotController;
class CharacterPartController;
class CharacterPartJointReferenceController;

class RagdollController : public engine::Component {
public:
    engine::Ref<engine::GameObject> targetVehicle;
    std::vector<engine::Ref<CharacterPartController>> partList;
    std::vector<engine::Ref<CharacterConnectionController>> connectionList;
    std::vector<engine::Ref<CharacterPartJointReferenceController>> referenceControllerList;
    std::vector<engine::Ref<CharacterConnectionSlotController>> slotList;
    std::map<std::string, engine::Ref<engine::Rigidbody2D>> rigidBodyDict;
    std::map<std::string, engine::Vector3> initialPosDict;

    static void Fields(engine::FieldTable<RagdollController>& t);
    // The character on show (inside the active car model), or null. `known` is kept while it is on show.
    static RagdollController* Shown(engine::Ref<RagdollController>& known);

    void RegenerateRagdoll();
    void SelectCharacterPart(const CharacterPart& charPart);  // worn, not owned, and rebuilt
    void RemoveCharacterPart(CharacterPartType partType);
    void RefreshRagdollController();
    engine::HingeJoint2D* GetCharacterPart(CharacterConnectionType connectionType) const;
    void EnableRagdoll(bool enable);
    void GoLimp();  // the joints that hold it to the car let go and every limb swings free

private:
    void FitPart(const CharacterPart& part);
    void CollectMarkers();
    void AttachLooseJointsToCar();
    void AnchorJointsAtSlots();
    void RecordRestPose();
    engine::Rigidbody2D* CarBody() const;
};

}  // namespace velmora
