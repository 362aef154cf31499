// What documents may say about physics: the field tables of the components and the material asset.
#include "engine/assets/AssetFields.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/json/Record.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"

#include <array>

template <> struct engine::EnumNames<engine::RigidbodyType2D> {
    static constexpr std::pair<RigidbodyType2D, const char*> entries[] = {
        {RigidbodyType2D::Dynamic, "Dynamic"}, {RigidbodyType2D::Kinematic, "Kinematic"}, {RigidbodyType2D::Static, "Static"}};
};
template <> struct engine::EnumNames<engine::RigidbodyConstraints2D> {
    static constexpr std::pair<RigidbodyConstraints2D, const char*> entries[] = {
        {RigidbodyConstraints2D::None, "None"},
        {RigidbodyConstraints2D::FreezePositionX, "FreezePositionX"},
        {RigidbodyConstraints2D::FreezePositionY, "FreezePositionY"},
        {RigidbodyConstraints2D::FreezePosition, "FreezePosition"},
        {RigidbodyConstraints2D::FreezeRotation, "FreezeRotation"},
        {RigidbodyConstraints2D::FreezeAll, "FreezeAll"}};
};
template <> struct engine::EnumNames<engine::CollisionDetectionMode2D> {
    static constexpr std::pair<CollisionDetectionMode2D, const char*> entries[] = {
        {CollisionDetectionMode2D::Discrete, "Discrete"}, {CollisionDetectionMode2D::Continuous, "Continuous"}};
};
template <> struct engine::EnumNames<engine::RigidbodySleepMode2D> {
    static constexpr std::pair<RigidbodySleepMode2D, const char*> entries[] = {
        {RigidbodySleepMode2D::NeverSleep, "NeverSleep"},
        {RigidbodySleepMode2D::StartAwake, "StartAwake"},
        {RigidbodySleepMode2D::StartAsleep, "StartAsleep"}};
};

namespace engine {

void PhysicsMaterial2D::Fields(FieldTable<PhysicsMaterial2D>& t) {
    t.Add("name", &PhysicsMaterial2D::name).Add("friction", &PhysicsMaterial2D::friction);
    t.Add("bounciness", &PhysicsMaterial2D::bounciness);
}

std::span<const std::string_view> PhysicsMaterial2D::Extensions() {
    static constexpr std::array<std::string_view, 1> exts{".json"};
    return exts;
}

std::shared_ptr<PhysicsMaterial2D> PhysicsMaterial2D::LoadFile(const std::filesystem::path& file) {
    auto text = TextAsset::LoadFile(file);
    if (!text) return nullptr;
    auto material = std::make_shared<PhysicsMaterial2D>();
    if (!FromJson(text->text, *material, file.string())) return nullptr;
    return material;
}

void Rigidbody2D::Fields(FieldTable<Rigidbody2D>& t) {
    t.Add("bodyType", &Rigidbody2D::bodyType).Add("mass", &Rigidbody2D::mass).Add("useAutoMass", &Rigidbody2D::useAutoMass);
    t.Add("gravityScale", &Rigidbody2D::gravityScale).Add("drag", &Rigidbody2D::drag);
    t.Add("angularDrag", &Rigidbody2D::angularDrag).Add("constraints", &Rigidbody2D::constraints);
    t.Add("collisionDetectionMode", &Rigidbody2D::collisionDetectionMode).Add("sleepMode", &Rigidbody2D::sleepMode);
    t.Add("simulated", &Rigidbody2D::simulated);
}

void Collider2D::Fields(FieldTable<Collider2D>& t) {
    t.Add("isTrigger", &Collider2D::isTrigger).Add("offset", &Collider2D::offset).Add("density", &Collider2D::density);
    t.Add("sharedMaterial", &Collider2D::sharedMaterial);
}
void BoxCollider2D::Fields(FieldTable<BoxCollider2D>& t) { t.Inherit<Collider2D>().Add("size", &BoxCollider2D::size); }
void CircleCollider2D::Fields(FieldTable<CircleCollider2D>& t) {
    t.Inherit<Collider2D>().Add("radius", &CircleCollider2D::radius);
}
void EdgeCollider2D::Fields(FieldTable<EdgeCollider2D>& t) { t.Inherit<Collider2D>().Add("points", &EdgeCollider2D::points); }
void PolygonCollider2D::Fields(FieldTable<PolygonCollider2D>& t) {
    t.Inherit<Collider2D>().Add("points", &PolygonCollider2D::points);
}

void JointMotor2D::Fields(FieldTable<JointMotor2D>& t) {
    t.Add("motorSpeed", &JointMotor2D::motorSpeed).Add("maxMotorTorque", &JointMotor2D::maxMotorTorque);
}
void JointSuspension2D::Fields(FieldTable<JointSuspension2D>& t) {
    t.Add("dampingRatio", &JointSuspension2D::dampingRatio).Add("frequency", &JointSuspension2D::frequency);
    t.Add("angle", &JointSuspension2D::angle);
}
void JointAngleLimits2D::Fields(FieldTable<JointAngleLimits2D>& t) {
    t.Add("min", &JointAngleLimits2D::min).Add("max", &JointAngleLimits2D::max);
}
void Joint2D::Fields(FieldTable<Joint2D>& t) {
    t.Add("connectedBody", &Joint2D::connectedBody).Add("anchor", &Joint2D::anchor);
    t.Add("connectedAnchor", &Joint2D::connectedAnchor);
    t.Add("autoConfigureConnectedAnchor", &Joint2D::autoConfigureConnectedAnchor);
    t.Add("enableCollision", &Joint2D::enableCollision);
}
void WheelJoint2D::Fields(FieldTable<WheelJoint2D>& t) {
    t.Inherit<Joint2D>().Add("motor", &WheelJoint2D::motor).Add("useMotor", &WheelJoint2D::useMotor);
    t.Add("suspension", &WheelJoint2D::suspension);
}
void HingeJoint2D::Fields(FieldTable<HingeJoint2D>& t) {
    t.Inherit<Joint2D>().Add("motor", &HingeJoint2D::motor).Add("useMotor", &HingeJoint2D::useMotor);
    t.Add("limits", &HingeJoint2D::limits).Add("useLimits", &HingeJoint2D::useLimits);
}

void RegisterPhysicsTypes() {
    ComponentTypes::Register<Rigidbody2D>("Rigidbody2D");
    ComponentTypes::Register<BoxCollider2D>("BoxCollider2D");
    ComponentTypes::Register<CircleCollider2D>("CircleCollider2D");
    ComponentTypes::Register<EdgeCollider2D>("EdgeCollider2D");
    ComponentTypes::Register<PolygonCollider2D>("PolygonCollider2D");
    ComponentTypes::Register<WheelJoint2D>("WheelJoint2D");
    ComponentTypes::Register<HingeJoint2D>("HingeJoint2D");
}

}  // namespace engine
