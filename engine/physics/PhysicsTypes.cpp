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

// These specialisations must stand before the field tables below, since a template has to be
// specialised before its first use. The strings are the spellings used in documents, so renaming
// one breaks the documents that hold it.
template <> struct engine::EnumNames<engine::RigidbodyType2D> {
    static constexpr std::pair<RigidbodyType2D, const char*> entries[] = {
        {RigidbodyType2D::Dynamic, "Dynamic"}, {RigidbodyType2D::Kinematic, "Kinematic"}, {RigidbodyType2D::Static, "Static"}};
};
// FreezePosition and FreezeAll have names of their own; a mix such as FreezePositionX with
// FreezeRotation has no entry here.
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
namespace {
// What a document may ask of the physics. Box2D is tuned for moving objects of 0.1 to 10 m; far outside,
// its float sums overflow (a wheel of radius 3e38 has no finite inertia) or its springs explode.
constexpr double kMaxMass = 1e6;
// Zero is within the range, but a circle of radius 0 is still refused later, when FixtureBuilder
// makes its fixture.
constexpr FieldOptions kSize{.min = 0, .max = 1e4};       // metres
constexpr FieldOptions kPlace{.min = -1e6, .max = 1e6};   // metres from the object
// Used for both drag and angularDrag; a negative value would speed a body up instead of slowing
// it.
constexpr FieldOptions kRate{.min = 0, .max = 1e4};
constexpr FieldOptions kAngle{.min = -1e4, .max = 1e4};   // degrees
constexpr FieldOptions kFrequency{.min = 0, .max = 30};  // Hz: above half the 60 Hz step a spring only shakes
}  // namespace

void PhysicsMaterial2D::Fields(FieldTable<PhysicsMaterial2D>& t) {
    // The tables bind names to member pointers, so they reach the fields themselves and not the
    // setters; checks made only in a setter do not cover values from documents.
    t.Add("name", &PhysicsMaterial2D::name).Add("friction", &PhysicsMaterial2D::friction, {.min = 0, .max = 1e3});
    // Box2D's restitution returns all the speed at 1, so values above that make bodies leave
    // faster than they came.
    t.Add("bounciness", &PhysicsMaterial2D::bounciness, {.min = 0, .max = 10});
}

std::span<const std::string_view> PhysicsMaterial2D::Extensions() {
    // Static, because the returned span only points at the array and must outlive the call.
    static constexpr std::array<std::string_view, 1> exts{".json"};
    return exts;
}

std::shared_ptr<PhysicsMaterial2D> PhysicsMaterial2D::LoadFile(const std::filesystem::path& file) {
    auto text = TextAsset::LoadFile(file);
    // Null stands for both failures, a file that could not be read and text that could not be
    // parsed, so callers have one case to test.
    if (!text) return nullptr;
    // Parsing starts from a default material, with friction 0.4 and bounciness 0.
    auto material = std::make_shared<PhysicsMaterial2D>();
    if (!FromJson(text->text, *material, file.string())) return nullptr;
    return material;
}

void Rigidbody2D::Fields(FieldTable<Rigidbody2D>& t) {
    // The mass limit is shared with the collider density below.
    t.Add("bodyType", &Rigidbody2D::bodyType).Add("mass", &Rigidbody2D::mass, {.min = 0, .max = kMaxMass});
    t.Add("useAutoMass", &Rigidbody2D::useAutoMass);
    // Gravity may be negative, which makes the body rise, while drag may not.
    t.Add("gravityScale", &Rigidbody2D::gravityScale, {.min = -1e3, .max = 1e3}).Add("drag", &Rigidbody2D::drag, kRate);
    t.Add("angularDrag", &Rigidbody2D::angularDrag, kRate).Add("constraints", &Rigidbody2D::constraints);
    t.Add("collisionDetectionMode", &Rigidbody2D::collisionDetectionMode).Add("sleepMode", &Rigidbody2D::sleepMode);
    t.Add("simulated", &Rigidbody2D::simulated);
}

void Collider2D::Fields(FieldTable<Collider2D>& t) {
    t.Add("isTrigger", &Collider2D::isTrigger).Add("offset", &Collider2D::offset, kPlace);
    // A density, not a mass: at the top value a box of 1 by 1 metre already weighs 1e6 kg, so
    // larger shapes come out above the mass limit itself.
    t.Add("density", &Collider2D::density, {.min = 0, .max = kMaxMass});
    t.Add("sharedMaterial", &Collider2D::sharedMaterial);
}
// Inherit brings in the shared collider fields, so a field added to Collider2D's table reaches the
// box, circle, edge and polygon tables without further work.
void BoxCollider2D::Fields(FieldTable<BoxCollider2D>& t) { t.Inherit<Collider2D>().Add("size", &BoxCollider2D::size, kSize); }
void CircleCollider2D::Fields(FieldTable<CircleCollider2D>& t) {
    t.Inherit<Collider2D>().Add("radius", &CircleCollider2D::radius, kSize);
}
// The point count is not limited here; FixtureBuilder cuts a long open line into pieces and logs
// one with fewer than two distinct points.
void EdgeCollider2D::Fields(FieldTable<EdgeCollider2D>& t) { t.Inherit<Collider2D>().Add("points", &EdgeCollider2D::points, kPlace); }
void PolygonCollider2D::Fields(FieldTable<PolygonCollider2D>& t) {
    t.Inherit<Collider2D>().Add("points", &PolygonCollider2D::points, kPlace);
}

void JointMotor2D::Fields(FieldTable<JointMotor2D>& t) {
    // The speed is in degrees per second and signed for direction. The torque starts at 0, in line
    // with what HingeJoint2D accepts as a usable motor.
    t.Add("motorSpeed", &JointMotor2D::motorSpeed, {.min = -1e6, .max = 1e6});
    t.Add("maxMotorTorque", &JointMotor2D::maxMotorTorque, {.min = 0, .max = 1e9});
}
void JointSuspension2D::Fields(FieldTable<JointSuspension2D>& t) {
    t.Add("dampingRatio", &JointSuspension2D::dampingRatio, {.min = 0, .max = 100});
    t.Add("frequency", &JointSuspension2D::frequency, kFrequency).Add("angle", &JointSuspension2D::angle, kAngle);
}
void JointAngleLimits2D::Fields(FieldTable<JointAngleLimits2D>& t) {
    // The two ends are bounded separately and their order is not checked here: min 90 with max 10
    // gets through, and HingeJoint2D swaps them when it makes its joint.
    t.Add("min", &JointAngleLimits2D::min, kAngle).Add("max", &JointAngleLimits2D::max, kAngle);
}
void Joint2D::Fields(FieldTable<Joint2D>& t) {
    t.Add("connectedBody", &Joint2D::connectedBody).Add("anchor", &Joint2D::anchor, kPlace);
    // Has an effect only with autoConfigureConnectedAnchor off; otherwise the value is computed
    // anew when the joint is made.
    t.Add("connectedAnchor", &Joint2D::connectedAnchor, kPlace);
    t.Add("autoConfigureConnectedAnchor", &Joint2D::autoConfigureConnectedAnchor);
    t.Add("enableCollision", &Joint2D::enableCollision);
}
void WheelJoint2D::Fields(FieldTable<WheelJoint2D>& t) {
    // The motor is a struct with its own table, shared with the hinge, so a change to
    // JointMotor2D's fields affects both joints.
    t.Inherit<Joint2D>().Add("motor", &WheelJoint2D::motor).Add("useMotor", &WheelJoint2D::useMotor);
    t.Add("suspension", &WheelJoint2D::suspension);
}
void HingeJoint2D::Fields(FieldTable<HingeJoint2D>& t) {
    t.Inherit<Joint2D>().Add("motor", &HingeJoint2D::motor).Add("useMotor", &HingeJoint2D::useMotor);
    // The limits are kept apart from the switch, so a document can carry limits that are not in
    // force.
    t.Add("limits", &HingeJoint2D::limits).Add("useLimits", &HingeJoint2D::useLimits);
}

void RegisterPhysicsTypes() {
    // Only concrete components are listed. Joint2D is abstract and cannot be created, and
    // PhysicsMaterial2D is an asset, not a component. A new component needs a line here as well as
    // its own field table.
    ComponentTypes::Register<Rigidbody2D>("Rigidbody2D");
    ComponentTypes::Register<BoxCollider2D>("BoxCollider2D");
    ComponentTypes::Register<CircleCollider2D>("CircleCollider2D");
    ComponentTypes::Register<EdgeCollider2D>("EdgeCollider2D");
    ComponentTypes::Register<PolygonCollider2D>("PolygonCollider2D");
    ComponentTypes::Register<WheelJoint2D>("WheelJoint2D");
    ComponentTypes::Register<HingeJoint2D>("HingeJoint2D");
}

}  // namespace engine
