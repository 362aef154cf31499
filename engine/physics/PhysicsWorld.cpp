/*
 * Owns the Box2D world and drives it through one step: transforms changed by code go in, the
 * solver advances, poses are copied back, then contact notices are delivered. The state lives in
 * Impl, whose stepping flag bars nested steps and keeps the world from being replaced in the
 * middle of one. Layer rules are 32 bit masks that Impl shares with its contact filter. Debug
 * drawing runs Box2D's draw callbacks into a plain value the caller keeps.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <chrono>

namespace engine {
namespace {

// Guards both the index into layerMasks and the shifts by a layer number, as shifting a 32-bit
// value by 32 or more is undefined.
bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

class DebugCollector : public b2Draw {
public:
    PhysicsDebugDraw out;
    void DrawPolygon(const b2Vec2* v, int32 n, const b2Color& c) override { Add(v, n, c, false); }
    void DrawSolidPolygon(const b2Vec2* v, int32 n, const b2Color& c) override { Add(v, n, c, true); }
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& c) override {
        out.circles.push_back({FromB2(center), radius, {}, FromB2(c), false});
    }
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& c) override {
        out.circles.push_back({FromB2(center), radius, FromB2(axis), FromB2(c), true});
    }
    void DrawSegment(const b2Vec2& a, const b2Vec2& b, const b2Color& c) override {
        out.segments.push_back({FromB2(a), FromB2(b), FromB2(c)});
    }
    void DrawTransform(const b2Transform& xf) override {
        const float len = 0.4f;
        b2Vec2 p = xf.p;
        DrawSegment(p, p + len * xf.q.GetXAxis(), b2Color(1, 0, 0));
        DrawSegment(p, p + len * xf.q.GetYAxis(), b2Color(0, 1, 0));
    }
    void DrawPoint(const b2Vec2& p, float size, const b2Color& c) override {
        // A point has no world size of its own, so size 5 becomes a filled circle of radius 0.05.
        out.circles.push_back({FromB2(p), size * 0.01f, {}, FromB2(c), true});
    }

private:
    void Add(const b2Vec2* v, int32 n, const b2Color& c, bool solid) {
        PhysicsDebugDraw::Polygon poly{{}, FromB2(c), solid};
        for (int32 i = 0; i < n; ++i) poly.points.push_back(FromB2(v[i]));
        out.polygons.push_back(std::move(poly));
    }
};

}  // namespace

PhysicsWorld::Impl::Impl() {
    layerMasks.fill(0xFFFFFFFFu);
    b2BodyDef def;
    anchor = world.CreateBody(&def);
    world.SetContactListener(&events);
    world.SetContactFilter(&events);
    world.SetDestructionListener(&events);
}

// Members are destroyed in reverse order, so events goes before world; detaching it here leaves
// the world no contact or destruction listener to call by then.
PhysicsWorld::Impl::~Impl() {
    world.SetContactListener(nullptr);
    world.SetDestructionListener(nullptr);
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() { return Engine::Current().GetOrAddModule<PhysicsWorld>(); }

Vector2 PhysicsWorld::gravity() const { return FromB2(impl_->world.GetGravity()); }

void PhysicsWorld::SetGravity(Vector2 value) {
    if (!IsFinite(value)) return Log::Error("PhysicsWorld: gravity ({}, {}) is not finite; ignored", value.x, value.y);
    impl_->world.SetGravity(ToB2(value));
}

void PhysicsWorld::SceneUnloaded() {
    Impl& old = *impl_;
    // The one body allowed is the anchor that Impl makes for itself.
    bool empty = old.world.GetBodyCount() == 1 && old.world.GetJointCount() == 0 && old.bodies.empty() &&
                 old.colliders.empty() && old.pendingAttach.empty() && old.pendingJoints.empty();
    // Swapping impl_ during a step would destroy the object that Simulate is still using.
    if (!empty || old.stepping) return;
    auto fresh = std::make_unique<Impl>();
    fresh->world.SetGravity(old.world.GetGravity());
    fresh->layerMasks = old.layerMasks;
    impl_ = std::move(fresh);
}

void PhysicsWorld::FixedStep(float dt) {
    if (autoSimulation) Simulate(dt);
}

void PhysicsWorld::Simulate(float dt) {
    if (impl_->stepping) return Log::Error("PhysicsWorld: Simulate was called from inside a step; ignored");
    // Written as !(dt > 0) so that NaN fails too; IsFinite then stops infinity.
    if (!(dt > 0) || !IsFinite(dt)) return Log::Error("PhysicsWorld: cannot step by {} s", dt);
    impl_->stepping = true;
    impl_->SyncBeforeStep();
    auto begin = std::chrono::steady_clock::now();
    impl_->world.Step(dt, velocityIterations, positionIterations);
    box2dSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    impl_->WriteBack();
    // stepping is still true here, so a Simulate call made while notices are delivered is refused.
    impl_->events.Deliver();
    impl_->stepping = false;
}

void PhysicsWorld::SyncTransforms() {
    // Box2D is locked only inside its own step, when bodies and fixtures must not be changed.
    if (!impl_->world.IsLocked()) impl_->SyncBeforeStep();
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b))
        return Log::Error("PhysicsWorld: IgnoreLayerCollision({}, {}) names a layer outside 0..31", a, b);
    // Both directions are written to keep the masks symmetric: ignoring 3 and 5 clears bit 5 of
    // mask 3 and bit 3 of mask 5.
    auto set = [&](int layer, int bit) {
        uint32_t& mask = impl_->layerMasks[size_t(layer)];
        mask = ignore ? mask & ~(1u << bit) : mask | (1u << bit);
    };
    set(a, b);
    set(b, a);
    // Box2D keeps its earlier filter decision for existing contacts; Refilter makes it ask again
    // at the next step.
    for (Collider2D* c : impl_->colliders)
        if (c->gameObject()->layer == a || c->gameObject()->layer == b)
            for (b2Fixture* f : c->fixtures) f->Refilter();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    // A bad layer counts as colliding, in line with the full mask from LayerCollisionMask.
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return !((impl_->layerMasks[size_t(a)] >> b) & 1u);
}

uint32_t PhysicsWorld::LayerCollisionMask(int layer) const {
    return ValidLayer(layer) ? impl_->layerMasks[size_t(layer)] : 0xFFFFFFFFu;
}

PhysicsDebugDraw PhysicsWorld::DebugDraw(uint32_t flags) {
    DebugCollector collector;
    uint32_t b2flags = 0;
    if (flags & PhysicsDebugDraw::Shapes) b2flags |= b2Draw::e_shapeBit;
    if (flags & PhysicsDebugDraw::Joints) b2flags |= b2Draw::e_jointBit;
    if (flags & PhysicsDebugDraw::Bounds) b2flags |= b2Draw::e_aabbBit;
    if (flags & PhysicsDebugDraw::CentersOfMass) b2flags |= b2Draw::e_centerOfMassBit;
    collector.SetFlags(b2flags);
    impl_->world.SetDebugDraw(&collector);
    impl_->world.DebugDraw();
    // The collector dies with this call, so the world must not keep its address.
    impl_->world.SetDebugDraw(nullptr);
    return std::move(collector.out);
}

int PhysicsWorld::bodyCount() const { return impl_->world.GetBodyCount(); }

}  // namespace engine
