/*
 * Keeps an enabled collider's Box2D fixtures in line with its fields, transform, layer and
 * material. Attach picks a host, either a Rigidbody2D's body or a static body of the collider's
 * own, and BuildFixtures sends the geometry from EmitShapes through a FixtureBuilder; Detach
 * undoes both. SyncBeforeStep compares what was remembered at build time with the present state
 * and then updates or rebuilds. The bounds and point queries feed the same EmitShapes to other
 * sinks, while the touch queries walk the host's contact list.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/FixtureBuilder.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// Box2D mixes frictions by square root: a negative or unreadable one would poison every contact.
PhysicsMaterial2D UsableMaterial(const Collider2D& c) {
    if (!c.sharedMaterial) return {};
    const PhysicsMaterial2D& m = *c.sharedMaterial;
    // The material is taken whole or not at all: friction 0.2 with bounciness -1 yields both
    // defaults.
    if (IsFinite(m.friction) && m.friction >= 0 && IsFinite(m.bounciness) && m.bounciness >= 0) return m;
    Log::Error("{} on '{}': material '{}' has friction {} and bounciness {}; the defaults are used instead", c.TypeName(),
               c.name(), m.name, m.friction, m.bounciness);
    return {};
}

Affine2D Pose(Vector2 position, float degrees) { return Affine2D::Compose(position, degrees, {1, 1}); }

}  // namespace

// ---------------------------------------------------------------- lifecycle

void Collider2D::OnEnable() {
    // The world must be set first, because Attach may create a static body through it.
    world = &PhysicsWorld::Get();
    PhysicsWorld::Impl::Add(world->impl().colliders, this);
    Attach();
}

void Collider2D::OnDisable() {
    Detach();
    PhysicsWorld::Impl::Remove(world->impl().colliders, this);
    PhysicsWorld::Impl::Remove(world->impl().pendingAttach, this);
}

// A Rigidbody2D whose b2body() is null counts as none, and no second search is made beyond it.
Rigidbody2D* Collider2D::FindBody() const {
    Rigidbody2D* rb = GetComponentInParent<Rigidbody2D>();
    return rb && rb->b2body() ? rb : nullptr;
}

b2Body* Collider2D::HostBody() const { return body ? body->b2body() : ownBody; }

void Collider2D::Attach() {
    if (attached) return;
    // Set even if no host can be made below, so that Detach and Rebuild still work and a later
    // move can try again.
    attached = true;
    body = FindBody();
    if (body) {
        PhysicsWorld::Impl::Add(body->colliders, this);
    } else {
        Vector2 p = transform().position().xy();
        float degrees = transform().rotation();
        if (IsFinite(p) && IsFinite(degrees)) {
            b2BodyDef def;
            def.position = ToB2(p);
            def.angle = degrees * Mathf::Deg2Rad;
            ownBody = world->impl().world.CreateBody(&def);
        } else {
            Log::Error("{} on '{}': its transform's position or rotation is not a finite number; it is left without a shape",
                       TypeName(), name());
        }
    }
    // Taken after the body is chosen, since TrackedVersion measures against that body.
    trackedVersion = TrackedVersion();
    builtScale = transform().lossyScale();
    builtLayer = gameObject()->layer;
    BuildFixtures();
    if (body) body->ApplyMass();
}

void Collider2D::Detach() {
    if (!attached) return;
    attached = false;
    // Must run while body and ownBody are still set, because HostBody finds the fixtures' owner
    // through them.
    DestroyFixtures();
    if (ownBody) world->impl().world.DestroyBody(ownBody);
    ownBody = nullptr;
    if (Rigidbody2D* rb = body) {
        body = nullptr;
        // The collider leaves the body's list before ApplyMass, so that call no longer finds it
        // there.
        PhysicsWorld::Impl::Remove(rb->colliders, this);
        rb->ApplyMass();
    }
}

void Collider2D::Rebuild() {
    if (!attached) return;  // the fields are read when it is enabled
    Detach();
    Attach();
}

void Collider2D::RegrowPolyline(size_t firstNewPoint) {
    if (!attached) return;
    // Without a host there is nothing to extend, so a full rebuild tries to get one.
    if (!HostBody()) return Rebuild();
    BuildFixtures(firstNewPoint);
    if (body) body->ApplyMass();
}

void Collider2D::BuildFixtures(std::optional<size_t> regrowFrom) {
    b2Body* host = HostBody();
    // There is no host when a collider without a body had a position or rotation that was not
    // finite; it then has no fixtures.
    if (!host) return;
    if (!IsFinite(density) || density < 0) {
        Log::Error("{} on '{}': density {} is not usable; 1 is used instead", TypeName(), name(), density);
        // The field itself is overwritten, so the next build does not log the same value again.
        density = 1;
    }
    PhysicsMaterial2D m = UsableMaterial(*this);
    b2FixtureDef def;
    def.friction = m.friction;
    def.restitution = m.bounciness;
    def.density = density;
    def.isSensor = isTrigger;
    // Contact callbacks and touch queries get from a fixture back to its collider through this
    // pointer.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    RememberMaterial();
    // The host body carries no scale: the object's scale and any offset from the body go into the points.
    const Transform& hostTransform = body ? body->transform() : transform();
    Affine2D hostPose = Pose(hostTransform.position().xy(), hostTransform.rotation());
    // Points go from the object's space to the world, then into the unscaled host space. With no
    // body, an unrotated object at (5, 0) with scale 2 takes local (1, 0) to world (7, 0) and host
    // (2, 0).
    FixtureBuilder builder(*this, *host, hostPose.Inverse() * transform().localToWorld(), def, fixtures);
    if (regrowFrom) builder.RegrowFrom(*regrowFrom);
    EmitShapes(builder);
}

void Collider2D::DestroyFixtures() {
    b2Body* host = HostBody();
    // Done before the loop because destroying a fixture also removes its contacts from the host.
    if (host && !fixtures.empty()) PhysicsWorld::Impl::WakeAround(*host);
    for (b2Fixture* f : fixtures) host->DestroyFixture(f);  // touching contacts end: exit notices follow
    fixtures.clear();
}

// ---------------------------------------------------------------- before each step

uint64_t Collider2D::TrackedVersion() const {
    // Only equality of the result matters, so unsigned wrap does no harm. Versions 7 and 5 give 2;
    // if both rise by 3, 10 - 8 is still 2 and nothing is rebuilt.
    uint64_t own = transform().version();
    return body ? own - body->transform().version() : own;  // moves relative to the body, or at all
}

void Collider2D::SyncBeforeStep() {
    if (uint64_t v = TrackedVersion(); v != trackedVersion) {
        Rigidbody2D* wanted = FindBody();
        Vector3 scale = transform().lossyScale();
        Vector2 p = transform().position().xy();
        float degrees = transform().rotation();
        // A collider on a body is rebuilt on any tracked change, because its offset from the body
        // is baked into the fixture points. A lone one is rebuilt for a new body, a changed scale,
        // a missing static body or a pose that is not finite; otherwise moving its static body is
        // enough.
        if (wanted != body || body || !ownBody || !(scale == builtScale) || !IsFinite(p) || !IsFinite(degrees)) {
            Rebuild();
        } else {
            trackedVersion = v;
            ownBody->SetTransform(ToB2(p), degrees * Mathf::Deg2Rad);  // a static shape follows its object
            PhysicsWorld::Impl::WakeAround(*ownBody);
        }
    }
    if (gameObject()->layer != builtLayer) {
        builtLayer = gameObject()->layer;
        // Refilter makes Box2D ask ShouldCollide again for contacts that already exist.
        for (b2Fixture* f : fixtures) f->Refilter();
        if (b2Body* host = HostBody()) PhysicsWorld::Impl::WakeAround(*host);
    }
    const PhysicsMaterial2D* m = sharedMaterial.get();
    // Comparing the values as well as the pointer catches a shared material that was edited in
    // place.
    if (m != builtMaterial || (m && (m->friction != builtFriction || m->bounciness != builtBounciness))) ApplyMaterial();
}

void Collider2D::RememberMaterial() {
    builtMaterial = sharedMaterial.get();
    builtFriction = builtMaterial ? builtMaterial->friction : 0;
    builtBounciness = builtMaterial ? builtMaterial->bounciness : 0;
}

void Collider2D::ApplyMaterial() {
    PhysicsMaterial2D m = UsableMaterial(*this);
    RememberMaterial();
    for (b2Fixture* f : fixtures) {
        f->SetFriction(m.friction);
        f->SetRestitution(m.bounciness);
    }
    b2Body* host = HostBody();
    if (!host) return;
    // A contact keeps the friction and restitution mixed when it was created, so the new fixture
    // values reach existing contacts only through these resets.
    for (b2ContactEdge* e = host->GetContactList(); e; e = e->next) {
        e->contact->ResetFriction();
        e->contact->ResetRestitution();
    }
    PhysicsWorld::Impl::WakeAround(*host);
}

// ---------------------------------------------------------------- settings

void Collider2D::SetIsTrigger(bool value) {
    isTrigger = value;
    Rebuild();  // a touch that changes kind ends and begins again
}

void Collider2D::SetOffset(Vector2 value) {
    offset = value;
    Rebuild();
}

void Collider2D::SetDensity(float value) {
    if (!IsFinite(value) || value < 0)
        return Log::Error("{} on '{}': density {} is not usable; ignored", TypeName(), name(), value);
    density = value;
    // Box2D does not update a body's mass when a fixture's density changes, hence the ApplyMass
    // below.
    for (b2Fixture* f : fixtures) f->SetDensity(value);
    if (body) body->ApplyMass();
}

void Collider2D::SetSharedMaterial(PhysicsMaterialRef material) {
    sharedMaterial = std::move(material);
    // While detached, storing the material is enough: the next Attach builds with it.
    if (attached) ApplyMaterial();
}

// ---------------------------------------------------------------- queries

Rect Collider2D::bounds() const {
    if (!isActiveAndEnabled()) return {};
    // Uses the current transform rather than the fixtures, so a move shows before the next step.
    BoundsSink sink(transform().localToWorld());
    EmitShapes(sink);
    return sink.Result();
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    if (!isActiveAndEnabled()) return false;
    PointInsideSink sink(transform().localToWorld(), worldPoint);
    EmitShapes(sink);
    return sink.inside;
}

namespace {
// The host's list holds contacts of all its fixtures, including other colliders on the same body,
// so one side must be self. Contacts whose bounding boxes merely overlap are skipped by
// IsTouching.
template <class F> bool AnyTouch(const Collider2D& self, b2Body* host, F&& matches) {
    if (!host) return false;
    for (b2ContactEdge* e = host->GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        if (!c->IsTouching()) continue;
        auto* a = reinterpret_cast<Collider2D*>(c->GetFixtureA()->GetUserData().pointer);
        auto* b = reinterpret_cast<Collider2D*>(c->GetFixtureB()->GetUserData().pointer);
        if (a == &self && matches(*b)) return true;
        if (b == &self && matches(*a)) return true;
    }
    return false;
}
}  // namespace

bool Collider2D::IsTouching(const Collider2D& other) const {
    return AnyTouch(*this, HostBody(), [&](const Collider2D& c) { return &c == &other; });
}

bool Collider2D::IsTouchingLayers(uint32_t layerMask) const {
    return AnyTouch(*this, HostBody(), [&](const Collider2D& c) {
        int layer = c.gameObject()->layer;
        // Mask 4 matches layer 2, since 4 >> 2 is 1; layers outside 0 to 31 match nothing, and the
        // check also keeps the shift valid.
        return layer >= 0 && layer < 32 && ((layerMask >> layer) & 1u);
    });
}

}  // namespace engine
