#pragma once
// The running engine's 2D physics: one Box2D world, stepped at the fixed rate inside the frame. Made on
// first use (any body, collider or joint makes it) and gone with the engine.
#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsDebugDraw.h"

#include <cstdint>
#include <memory>

namespace engine {

class PhysicsWorld : public EngineModule {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Get();

    Vector2 gravity() const;
    void SetGravity(Vector2 value);

    // The engine steps the world in every fixed step; switch this off to step it only through Simulate.
    bool autoSimulation = true;
    int velocityIterations = 8;
    int positionIterations = 3;

    // One step: transforms moved by code teleport their bodies, the world advances, poses are written back
    // and the step's contact notices are delivered. The same calls from the same state give the same result.
    void Simulate(float dt);
    // Applies pending changes (moved transforms, new colliders and joints) without stepping.
    void SyncTransforms();

    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    uint32_t LayerCollisionMask(int layer) const;  // bit i set: collides with layer i

    PhysicsDebugDraw DebugDraw(uint32_t flags = PhysicsDebugDraw::Shapes | PhysicsDebugDraw::Joints);
    int bodyCount() const;  // Box2D bodies, the world's own anchor body included
    // Real time spent inside Box2D's own step since the world was made, for profiling.
    double box2dStepSeconds() const { return box2dSeconds; }

    void FixedStep(float dt) override;
    // A world left empty by the scene change starts afresh: Box2D's order of contacts follows its history
    // (the ids it reuses), so only a fresh world gives a new scene the same steps as the last time.
    void SceneUnloaded() override;

    struct Impl;
    Impl& impl() { return *impl_; }  // for the physics library's own components

private:
    std::unique_ptr<Impl> impl_;
    double box2dSeconds = 0;
};

}  // namespace engine
