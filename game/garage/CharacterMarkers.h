#pragma once
// The three markers that say which joint of the driver goes where: a joint on a part that must be attached,
// a body of a part that joints of a type attach to, and a point on the car where a joint of a type is
// anchored. Each defaults to its own object (and the joint to the hinge on it).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/data/CharacterPart.h"

namespace engine {
class GameObject;
class HingeJoint2D;
class Rigidbody2D;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class CharacterConnectionController : public engine::Component {
public:
    CharacterConnectionType connectionType = CharacterConnectionType::LeftHand;
    engine::Ref<engine::GameObject> partGO;
    engine::Ref<engine::HingeJoint2D> hgJoint;

    static void Fields(engine::FieldTable<CharacterConnectionController>& t);
    void Awake() override;
};

class CharacterPartJointReferenceController : public engine::Component {
public:
    CharacterConnectionType connectionType = CharacterConnectionType::LeftHand;
    engine::Ref<engine::GameObject> partGO;

    static void Fields(engine::FieldTable<CharacterPartJointReferenceController>& t);
    void Awake() override;
    engine::Rigidbody2D* Body() const;  // what joints of this type attach to
};

class CharacterConnectionSlotController : public engine::Component {
public:
    CharacterConnectionType connectionType = CharacterConnectionType::LeftHand;
    engine::Ref<engine::GameObject> slotGO;

    static void Fields(engine::FieldTable<CharacterConnectionSlotController>& t);
    void Awake() override;
};

}  // namespace velmora
