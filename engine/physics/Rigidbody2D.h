#pragma once
// A body that physics moves. Colliders on its object and below it (down to the next body) shape it.
// The public fields are read when the body wakes; at run time change them through the setters.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"

#include <cstdint>
#include <vector>

class b2Body;
class b2Joint;

namespace engine {

template <class T> class FieldTable;

class Collider2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
enum class CollisionDetectionMode2D { Discrete, Continuous };  // continuous: never tunnels through others
enum class RigidbodySleepMode2D { NeverSleep, StartAwake, StartAsleep };

enum class RigidbodyConstraints2D : uint8_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return RigidbodyConstraints2D(uint8_t(a) | uint8_t(b));
}
constexpr bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (uint8_t(set) & uint8_t(flag)) == uint8_t(flag);
}

class Rigidbody2D : public Component {
public:
    static void Fields(FieldTable<Rigidbody2D>& t);  // document fields
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1;            // the whole body's mass, whatever its colliders (unless useAutoMass)
    bool useAutoMass = false;  // mass from the colliders' areas and densities instead
    float gravityScale = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;
    CollisionDetectionMode2D collisionDetectionMode = CollisionDetectionMode2D::Discrete;
    RigidbodySleepMode2D sleepMode = RigidbodySleepMode2D::StartAwake;
    bool simulated = true;

    void SetBodyType(RigidbodyType2D type);  // joints stay; a static body stops
    void SetMass(float value);
    void SetUseAutoMass(bool value);
    void SetGravityScale(float value);
    void SetDrag(float value);
    void SetAngularDrag(float value);
    // FreezeAll holds a dynamic body exactly still while others still collide with it (inside it is then
    // kinematic, so it no longer touches static shapes or triggers). A frozen x or y is a joint to the world.
    void SetConstraints(RigidbodyConstraints2D value);
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);
    void SetSleepMode(RigidbodySleepMode2D mode);
    void SetSimulated(bool value);

    Vector2 velocity() const;
    void SetVelocity(Vector2 value);
    float angularVelocity() const;  // degrees per second, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);

    Vector2 position() const;  // the body's origin in the world
    float rotation() const;    // degrees
    void SetPosition(Vector2 value);
    void SetRotation(float degrees);

    Vector2 centerOfMass() const;  // local to the body
    void SetCenterOfMass(Vector2 local);
    Vector2 worldCenterOfMass() const;
    float inertia() const;  // about the centre of mass
    void SetInertia(float value);

    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void Sleep();
    void WakeUp();

    // Forces in newtons (world directions), torques in newton-metres; impulses change velocity at once.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPosition, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    Vector2 GetPointVelocity(Vector2 worldPoint) const;

    const std::vector<Collider2D*>& attachedColliders() const { return colliders; }  // inside one call only

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    b2Body* b2body() const { return body; }  // for the physics library

private:
    friend struct PhysicsWorld::Impl;
    friend class Collider2D;
    void ApplyMass();  // after shapes, mass or centre change
    bool Report(bool ok, const char* what) const;
    void MakeBody();
    void ApplyType();
    void RebuildAxisLock();
    void RefreshJoints();
    void SyncFromTransform();  // before a step: a transform moved by code teleports the body
    void Teleport(Vector2 position, float radians);
    bool FrozenStill() const;  // a dynamic body with every motion frozen
    void WriteBack();          // after a step

    PhysicsWorld* world = nullptr;
    b2Body* body = nullptr;
    b2Joint* axisLock = nullptr;  // holds a frozen x or y
    std::vector<Collider2D*> colliders;
    bool customCenter = false, customInertia = false;
    Vector2 center;
    float inertiaValue = 0;
    Vector3 builtScale{1, 1, 1};
    uint64_t writtenVersion = 0;  // the transform's version when body and transform last agreed
    Vector2 writtenPosition;
    float writtenAngle = 0;
    bool awakeBeforeStep = false;
};

}  // namespace engine
