#pragma once
// Base of every 2D collider. It shapes the nearest Rigidbody2D on its object or above it; with none it is
// static and follows its object's transform. The public fields are read when the collider is enabled; at
// run time change them through the setters.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsWorld.h"

#include <cstdint>
#include <optional>
#include <vector>

class b2Body;
class b2Fixture;

namespace engine {

template <class T> class FieldTable;

class Rigidbody2D;
class ShapeSink;

class Collider2D : public Component {
public:
    static void Fields(FieldTable<Collider2D>& t);  // document fields
    bool isTrigger = false;
    Vector2 offset;
    float density = 1;                   // only for bodies with useAutoMass
    PhysicsMaterialRef sharedMaterial;  // none: friction 0.4, no bounce

    void SetIsTrigger(bool value);
    void SetOffset(Vector2 value);
    void SetDensity(float value);
    void SetSharedMaterial(PhysicsMaterialRef material);

    Rigidbody2D* attachedRigidbody() const { return body; }
    Rect bounds() const;                           // world box around the shape; empty while disabled
    bool OverlapPoint(Vector2 worldPoint) const;  // inside the shape (edges have no inside)
    bool IsTouching(const Collider2D& other) const;
    bool IsTouchingLayers(uint32_t layerMask = 0xFFFFFFFFu) const;
    int shapeCount() const { return int(fixtures.size()); }  // physics pieces made; 0 for bad geometry

    void OnEnable() override;
    void OnDisable() override;

    // The collider's geometry in its own object's space, offset applied.
    virtual void EmitShapes(ShapeSink& sink) const = 0;

protected:
    void Rebuild();  // the geometry changed: remade at once when enabled
    void RegrowPolyline(size_t firstNewPoint);  // a polyline only grew at its end: its tail is remade

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorld::Impl;
    friend class Rigidbody2D;
    void Attach();  // to the nearest body, or alone as a static shape
    void Detach();
    Rigidbody2D* FindBody() const;  // the nearest awake body on this object or above it
    b2Body* HostBody() const;
    void BuildFixtures(std::optional<size_t> regrowFrom = std::nullopt);
    void DestroyFixtures();
    void ApplyMaterial();
    void RememberMaterial();  // what the fixtures were given, to notice a change
    void SyncBeforeStep();
    uint64_t TrackedVersion() const;

    PhysicsWorld* world = nullptr;
    Rigidbody2D* body = nullptr;    // the body it shapes, or none
    b2Body* ownBody = nullptr;      // its own static body when there is none
    std::vector<b2Fixture*> fixtures;
    bool attached = false;
    uint64_t trackedVersion = 0;
    Vector3 builtScale{1, 1, 1};
    int builtLayer = 0;
    const PhysicsMaterial2D* builtMaterial = nullptr;
    float builtFriction = 0, builtBounciness = 0;
};

}  // namespace engine
