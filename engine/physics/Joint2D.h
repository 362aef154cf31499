#pragma once
// Base of the 2D joints. A joint sits on an object with a Rigidbody2D and ties that body to its connected
// body, or to the world when there is none. It is made before the next step once both bodies exist, is
// remade when a field that shapes it changes, and survives its bodies changing type. The public fields are
// read when the joint is made; at run time change them through the setters.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsWorld.h"

class b2Body;
class b2Joint;
class b2World;

namespace engine {

template <class T> class FieldTable;

class Rigidbody2D;

struct JointMotor2D {
    static void Fields(FieldTable<JointMotor2D>& t);
    float motorSpeed = 0;           // degrees per second
    float maxMotorTorque = 10000;  // newton-metres
};

struct JointSuspension2D {
    static void Fields(FieldTable<JointSuspension2D>& t);
    float dampingRatio = 0.7f;
    float frequency = 2;  // hertz; 0 makes the axle rigid
    float angle = 90;     // world direction of travel, degrees, taken when the joint is made
};

struct JointAngleLimits2D {
    static void Fields(FieldTable<JointAngleLimits2D>& t);
    float min = 0;  // degrees
    float max = 359;
};

class Joint2D : public Component {
public:
    static void Fields(FieldTable<Joint2D>& t);  // document fields
    Ref<Rigidbody2D> connectedBody;            // none: the world; once destroyed, the joint idles
    Vector2 anchor;                            // on this object's body, in its space
    Vector2 connectedAnchor;                   // on the connected body (a world point for the world)
    bool autoConfigureConnectedAnchor = true;  // when made, connectedAnchor is put under anchor
    bool enableCollision = false;              // the two bodies still collide with each other

    void SetConnectedBody(Rigidbody2D* body);
    void SetAnchor(Vector2 value);
    void SetConnectedAnchor(Vector2 value);
    void SetAutoConfigureConnectedAnchor(bool value);
    void SetEnableCollision(bool value);

    Rigidbody2D* attachedRigidbody() const;
    bool isBuilt() const { return joint != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Makes the Box2D joint from this object's body to the other one (the world's anchor body for none);
    // the anchors are in each body's own space.
    virtual b2Joint* Create(b2World& world, b2Body* own, b2Body* other, Vector2 ownAnchor, Vector2 otherAnchor) = 0;
    virtual void Refresh() {}  // settings that depend on the bodies' masses
    void Remake();             // drop the joint; it is made again before the next step
    b2Joint* joint = nullptr;

private:
    friend struct PhysicsWorld::Impl;
    friend class ContactEvents;
    friend class Rigidbody2D;
    bool TryBuild();       // true once made, or given up for good
    void Forget();         // Box2D destroyed the joint together with a body
    void BodiesChanged();  // a body's mass or type changed
    void DestroyJoint();
    PhysicsWorld* world = nullptr;
    bool reportedMissingBody = false;
};

}  // namespace engine
