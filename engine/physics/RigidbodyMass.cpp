// Rigidbody2D: body type, constraints and mass. Box2D recomputes mass from shape densities whenever shapes
// or the type change; the body's own mass, centre and inertia are laid over that result each time.
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// Inertia about the centre for a body whose shapes have no area (edges only): a unit square's.
constexpr float kInertiaPerMassWithoutArea = 1.0f / 6.0f;

}  // namespace

bool Rigidbody2D::FrozenStill() const {
    return bodyType == RigidbodyType2D::Dynamic && HasFlag(constraints, RigidbodyConstraints2D::FreezeAll);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType = type;
    if (body) ApplyType();
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D value) {
    constraints = value;
    if (body) ApplyType();
}

void Rigidbody2D::SetMass(float value) {
    if (!Report(IsFinite(value) && value > 0, "mass")) return;
    mass = value;
    if (body) ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool value) {
    useAutoMass = value;
    if (body) ApplyMass();
}

Vector2 Rigidbody2D::centerOfMass() const { return center; }

void Rigidbody2D::SetCenterOfMass(Vector2 local) {
    if (!Report(IsFinite(local), "centerOfMass")) return;
    customCenter = true;
    center = local;
    if (body) ApplyMass();
}

Vector2 Rigidbody2D::worldCenterOfMass() const {
    return body ? FromB2(body->GetWorldPoint(ToB2(center))) : transform().TransformPoint(center);
}

float Rigidbody2D::inertia() const { return inertiaValue; }

void Rigidbody2D::SetInertia(float value) {
    if (!Report(IsFinite(value) && value > 0, "inertia")) return;
    customInertia = true;
    inertiaValue = value;
    if (body) ApplyMass();
}

// A dynamic body with every motion frozen becomes kinematic inside: exactly still, infinitely heavy to
// whatever hits it.
void Rigidbody2D::ApplyType() {
    b2BodyType type = bodyType == RigidbodyType2D::Static ? b2_staticBody
                      : bodyType == RigidbodyType2D::Kinematic || FrozenStill() ? b2_kinematicBody
                                                                                 : b2_dynamicBody;
    if (body->GetType() != type) body->SetType(type);  // joints stay, contacts are remade
    bool fixedRotation = HasFlag(constraints, RigidbodyConstraints2D::FreezeRotation);
    if (body->IsFixedRotation() != fixedRotation) body->SetFixedRotation(fixedRotation);
    if (FrozenStill()) {
        body->SetLinearVelocity(b2Vec2_zero);
        body->SetAngularVelocity(0);
    }
    ApplyMass();
}

void Rigidbody2D::ApplyMass() {
    float shapeMass = 0, shapeInertia = 0;  // inertia about the body origin
    b2Vec2 shapeCenter(0, 0);
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        b2MassData md;
        f->GetMassData(&md);
        shapeMass += md.mass;
        shapeCenter += md.mass * md.center;
        shapeInertia += md.I;
    }
    if (shapeMass > 0) shapeCenter *= 1.0f / shapeMass;
    if (useAutoMass) mass = shapeMass > 0 ? shapeMass : 1;
    if (!customCenter) center = FromB2(shapeCenter);
    if (!customInertia) {
        float aboutCenter = shapeMass > 0 ? shapeInertia - shapeMass * b2Dot(shapeCenter, shapeCenter) : 0;
        inertiaValue = aboutCenter > 0 ? aboutCenter * mass / shapeMass : mass * kInertiaPerMassWithoutArea;
    }
    if (body->GetType() == b2_dynamicBody) {
        b2MassData md;
        md.mass = mass;
        md.center = ToB2(center);
        md.I = inertiaValue + mass * b2Dot(md.center, md.center);
        body->SetMassData(&md);
    }
    RebuildAxisLock();
    RefreshJoints();
}

// A frozen x or y (not both with rotation: that is FrozenStill) is a joint to the world's anchor body:
// a point-on-line joint without a spring for one axis, a pin for both.
void Rigidbody2D::RebuildAxisLock() {
    b2World& w = world->impl().world;
    if (axisLock) w.DestroyJoint(axisLock);
    axisLock = nullptr;
    bool freezeX = HasFlag(constraints, RigidbodyConstraints2D::FreezePositionX);
    bool freezeY = HasFlag(constraints, RigidbodyConstraints2D::FreezePositionY);
    if (body->GetType() != b2_dynamicBody || !(freezeX || freezeY)) return;
    b2Body* anchor = world->impl().anchor;
    b2Vec2 at = body->GetWorldCenter();
    if (freezeX && freezeY) {
        b2RevoluteJointDef def;
        def.Initialize(anchor, body, at);
        axisLock = w.CreateJoint(&def);
    } else {
        b2WheelJointDef def;
        def.Initialize(anchor, body, at, freezeX ? b2Vec2(0, 1) : b2Vec2(1, 0));
        axisLock = w.CreateJoint(&def);
    }
}

void Rigidbody2D::RefreshJoints() {
    for (b2JointEdge* e = body->GetJointList(); e; e = e->next)
        if (auto* j = reinterpret_cast<Joint2D*>(e->joint->GetUserData().pointer)) j->BodiesChanged();
}

}  // namespace engine
