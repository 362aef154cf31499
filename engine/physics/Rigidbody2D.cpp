/*
 * Ties a component to a Box2D body and keeps the body and the transform in agreement. Awake
 * repairs bad fields, makes the body disabled and takes over colliders; OnEnable then switches it
 * on. SyncFromTransform carries moves made by code into the body before a step, and WriteBack
 * carries the solved pose out after it. Both compare against writtenVersion, writtenPosition and
 * writtenAngle, the record of the last agreement, so whatever moves either side must update that
 * record.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

// Hands ok back so that a caller can log and branch in one expression: Awake falls back to a
// default, while setters return with nothing changed.
bool Rigidbody2D::Report(bool ok, const char* what) const {
    if (!ok) Log::Error("Rigidbody2D on '{}': {} is not a usable number; ignored", name(), what);
    return ok;
}

// ---------------------------------------------------------------- lifecycle

void Rigidbody2D::Awake() {
    world = &PhysicsWorld::Get();
    if (!Report(IsFinite(mass) && mass > 0, "mass")) mass = 1;
    if (!Report(IsFinite(gravityScale), "gravityScale")) gravityScale = 1;
    if (!Report(IsFinite(drag) && drag >= 0, "drag")) drag = 0;
    if (!Report(IsFinite(angularDrag) && angularDrag >= 0, "angularDrag")) angularDrag = 0.05f;
    MakeBody();
    ApplyType();  // made static; this gives it its real type
    // Must follow ApplyType, because a change of type wakes the body in Box2D.
    if (sleepMode == RigidbodySleepMode2D::StartAsleep) body->SetAwake(false);
    // Colliders made before this body join it now.
    for (Collider2D* c : GetComponentsInChildren<Collider2D>())
        if (c->attached && c->attachedRigidbody() != this && c->FindBody() == this) {
            // A collider that is not attached yet, or that FindBody gives to another body, is left
            // alone.
            c->Detach();
            c->Attach();
        }
}

void Rigidbody2D::MakeBody() {
    Transform& t = transform();
    Vector2 p = t.position().xy();
    float angle = t.rotation() * Mathf::Deg2Rad;
    b2BodyDef def;
    if (IsFinite(p) && IsFinite(angle)) {
        def.position = ToB2(p);
        def.angle = angle;
    } else {
        Log::Error("Rigidbody2D on '{}': its transform's position or rotation is not a finite number; the body starts at the origin", name());
    }
    def.gravityScale = gravityScale;
    def.linearDamping = drag;
    def.angularDamping = angularDrag;
    def.fixedRotation = HasFlag(constraints, RigidbodyConstraints2D::FreezeRotation);
    def.bullet = collisionDetectionMode == CollisionDetectionMode2D::Continuous;
    def.allowSleep = sleepMode != RigidbodySleepMode2D::NeverSleep;
    def.enabled = false;  // OnEnable switches it on
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body = world->impl().world.CreateBody(&def);
    // The pose is read back from the body, so the record is right even when a bad transform was
    // replaced by the origin. Storing the version as well means the transform is not examined
    // again until it changes.
    writtenVersion = t.version();
    writtenPosition = FromB2(body->GetPosition());
    writtenAngle = body->GetAngle();
    builtScale = t.lossyScale();
    PhysicsWorld::Impl::Add(world->impl().bodies, this);
}

void Rigidbody2D::OnEnable() {
    // A body with simulated off stays disabled here until SetSimulated turns it on.
    if (body) body->SetEnabled(simulated);
}

void Rigidbody2D::OnDisable() {
    if (body) body->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() {
    if (!body) return;
    auto& impl = world->impl();
    // Loops over a copy, so Detach is free to change the member list.
    for (Collider2D* c : std::vector<Collider2D*>(colliders)) {
        c->Detach();
        PhysicsWorld::Impl::Add(impl.pendingAttach, c);  // to the next body up, or static
    }
    // Has to go before DestroyBody, which destroys every joint still on the body and would leave
    // axisLock dangling.
    if (axisLock) impl.world.DestroyJoint(axisLock);
    axisLock = nullptr;
    impl.world.DestroyBody(body);  // joints on it say goodbye to their components
    body = nullptr;
    PhysicsWorld::Impl::Remove(impl.bodies, this);
}

// ---------------------------------------------------------------- scene sync

void Rigidbody2D::SyncFromTransform() {
    if (!body) return;
    awakeBeforeStep = body->IsAwake();
    Transform& t = transform();
    uint64_t version = t.version();
    if (version == writtenVersion) return;
    // Recorded before the checks below, so a transform that is not finite is reported once per
    // change and not at every step.
    writtenVersion = version;
    Vector3 scale = t.lossyScale();
    if (!(scale == builtScale)) {
        builtScale = scale;
        // Shapes were built for the old scale, so they are rebuilt even if the pose turns out
        // unchanged.
        for (Collider2D* c : std::vector<Collider2D*>(colliders)) c->Rebuild();
    }
    Vector2 p = t.position().xy();
    float angle = t.rotation() * Mathf::Deg2Rad;
    if (!IsFinite(p) || !IsFinite(angle))
        return Log::Error("Rigidbody2D on '{}': its transform's position or rotation is not a finite number; the body stays where it was", name());
    // The version can change while the pose does not, as when only the scale differs; a teleport
    // would then wake a sleeping body for nothing.
    if (p == writtenPosition && angle == writtenAngle) return;
    Teleport(p, angle);
}

// Takes radians, and leaves writtenVersion to the caller, who knows which transform version this
// pose belongs to.
void Rigidbody2D::Teleport(Vector2 p, float angle) {
    body->SetTransform(ToB2(p), angle);
    writtenPosition = p;
    writtenAngle = angle;
    PhysicsWorld::Impl::WakeAround(*body);
    awakeBeforeStep = body->IsAwake();
    // The lock is anchored where the body used to be: with x frozen at 2, a teleport to 5 would be
    // pulled back towards 2.
    if (axisLock) RebuildAxisLock();
}

void Rigidbody2D::WriteBack() {
    Vector2 p = FromB2(body->GetPosition());
    float angle = body->GetAngle();
    Transform& t = transform();
    // The version test catches a transform that changed after the sync while the body stood still;
    // the body's pose is then written over it.
    if (p == writtenPosition && angle == writtenAngle && t.version() == writtenVersion) return;
    // Straight into the local pose (depth stays): one walk up the parents instead of several.
    float degrees = angle * Mathf::Rad2Deg;
    if (const Transform* parent = t.parent()) {
        Vector2 local = parent->localToWorld().Inverse().Apply(p);
        t.SetLocalPosition({local.x, local.y, t.localPosition().z});
        // With the body at 90 degrees and the parent at 30, the local rotation is 60.
        t.SetLocalRotation(degrees - parent->rotation());
    } else {
        t.SetLocalPosition({p.x, p.y, t.localPosition().z});
        t.SetLocalRotation(degrees);
    }
    // Read after the setters, which advance the version; otherwise the next sync would take this
    // write for a move by code.
    writtenVersion = t.version();
    writtenPosition = p;
    writtenAngle = angle;
}

// ---------------------------------------------------------------- motion

Vector2 Rigidbody2D::velocity() const { return body ? FromB2(body->GetLinearVelocity()) : Vector2{}; }

void Rigidbody2D::SetVelocity(Vector2 v) {
    // A fully frozen dynamic body is kinematic inside, and would drift at any velocity given to
    // it.
    if (!Report(IsFinite(v), "velocity") || !body || FrozenStill()) return;
    // A kinematic body has no axis lock joint, so this is what holds its frozen axis here: (3, 4)
    // with x frozen becomes (0, 4).
    if (HasFlag(constraints, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
    if (HasFlag(constraints, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
    body->SetLinearVelocity(ToB2(v));
}

float Rigidbody2D::angularVelocity() const { return body ? body->GetAngularVelocity() * Mathf::Rad2Deg : 0; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!Report(IsFinite(degreesPerSecond), "angularVelocity") || !body) return;
    if (HasFlag(constraints, RigidbodyConstraints2D::FreezeRotation)) return;  // Box2D would still turn it
    body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

// Once a body exists it is the source, so a transform moved by code shows here only after the next
// sync.
Vector2 Rigidbody2D::position() const { return body ? FromB2(body->GetPosition()) : transform().position().xy(); }
float Rigidbody2D::rotation() const { return body ? body->GetAngle() * Mathf::Rad2Deg : transform().rotation(); }

void Rigidbody2D::SetPosition(Vector2 p) {
    if (!Report(IsFinite(p), "position")) return;
    Transform& t = transform();
    t.SetPosition({p.x, p.y, t.position().z});
    if (!body) return;
    // Marks the transform's new version as already agreed, since Teleport gives the body the same
    // position.
    writtenVersion = t.version();
    Teleport(p, body->GetAngle());
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!Report(IsFinite(degrees), "rotation")) return;
    Transform& t = transform();
    t.SetRotation(degrees);
    if (!body) return;
    writtenVersion = t.version();
    Teleport(FromB2(body->GetPosition()), degrees * Mathf::Deg2Rad);
}

// Without a body this is false, so IsSleeping answers true.
bool Rigidbody2D::IsAwake() const { return body && body->IsAwake(); }
void Rigidbody2D::Sleep() {
    if (body) body->SetAwake(false);
}
void Rigidbody2D::WakeUp() {
    if (body) body->SetAwake(true);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!Report(IsFinite(force), "force") || !body) return;
    // A force acts over the next step: 10 on mass 2 for 0.02 s adds 0.1 to the velocity, where an
    // impulse of 10 adds 5 at once. Both wake the body, and Box2D ignores both unless it is
    // dynamic.
    if (mode == ForceMode2D::Force) body->ApplyForceToCenter(ToB2(force), true);
    else body->ApplyLinearImpulseToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 at, ForceMode2D mode) {
    if (!Report(IsFinite(force) && IsFinite(at), "force or its position") || !body) return;
    // Off the centre of mass this also turns the body: (0, 3) applied 2 to the right gives a
    // torque of 6.
    if (mode == ForceMode2D::Force) body->ApplyForce(ToB2(force), ToB2(at), true);
    else body->ApplyLinearImpulse(ToB2(force), ToB2(at), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!Report(IsFinite(torque), "torque") || !body) return;
    if (mode == ForceMode2D::Force) body->ApplyTorque(torque, true);
    else body->ApplyAngularImpulse(torque, true);
}

Vector2 Rigidbody2D::GetPointVelocity(Vector2 worldPoint) const {
    return body ? FromB2(body->GetLinearVelocityFromWorldPoint(ToB2(worldPoint))) : Vector2{};
}

// ---------------------------------------------------------------- settings

void Rigidbody2D::SetGravityScale(float value) {
    if (!Report(IsFinite(value), "gravityScale")) return;
    gravityScale = value;
    if (body) body->SetGravityScale(value);
}

void Rigidbody2D::SetDrag(float value) {
    if (!Report(IsFinite(value) && value >= 0, "drag")) return;
    drag = value;
    if (body) body->SetLinearDamping(value);
}

void Rigidbody2D::SetAngularDrag(float value) {
    if (!Report(IsFinite(value) && value >= 0, "angularDrag")) return;
    angularDrag = value;
    if (body) body->SetAngularDamping(value);
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    collisionDetectionMode = mode;
    // Box2D already sweeps dynamic bodies against static ones; the bullet flag extends that to
    // moving ones.
    if (body) body->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D mode) {
    sleepMode = mode;
    // NeverSleep wakes the body at once. StartAwake and StartAsleep act alike here, as the
    // starting state is applied only in Awake.
    if (body) body->SetSleepingAllowed(mode != RigidbodySleepMode2D::NeverSleep);
}

void Rigidbody2D::SetSimulated(bool value) {
    simulated = value;
    // While the component is inactive only the field changes, and OnEnable applies it later.
    if (body && isActiveAndEnabled()) body->SetEnabled(value);
}

}  // namespace engine
