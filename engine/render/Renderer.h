#pragma once
// Base of everything drawn in the world. Drawing order: sortingLayer, then sortingOrder, then depth (far
// z first). Renderers register while enabled; each frame their bounds are tested against every camera
// and the object's VisibilityListener components hear when that changes. In a frame that draws nothing,
// only renderers with a listener are tested: nobody else can tell.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Painter;
class Camera;
template <class T> class FieldTable;

// A component that wants to know when its object's renderer comes into or goes out of every camera's view.
class VisibilityListener {
public:
    virtual ~VisibilityListener() = default;
    virtual void OnBecameVisible() = 0;
    virtual void OnBecameInvisible() = 0;
};

struct CameraView {
    const Camera* camera = nullptr;
    float pixelsPerUnit = 1;   // device pixels per world unit
    Rect viewRect;             // world units
};

class Renderer : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;

    bool isVisible() const { return visible; }
    bool HasVisibilityListener() const;
    virtual Rect WorldBounds() const = 0;  // zero size: nothing to draw
    virtual float Depth() const;           // z used for ordering; the object's world z by default
    // Draws in world coordinates: the painter's transform maps them to device pixels.
    virtual void Draw(Painter& painter, const CameraView& view) = 0;

    uint64_t order() const { return registration; }  // ties keep registration order

    static void Fields(FieldTable<Renderer>& t);

protected:
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() override;
    virtual void OnRendererEnable() {}
    virtual void OnRendererDisable() {}

private:
    friend class RenderModule;
    void SetVisible(bool value);
    bool visible = false;
    mutable bool listened = false;
    mutable uint64_t listenerCheckedAt = 0;  // the object's components version `listened` was found at
    bool registered = false;
    uint64_t registration = 0;
};

}  // namespace engine
