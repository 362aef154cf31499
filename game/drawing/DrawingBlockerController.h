#pragma once
// An area where drawing is refused while it is on screen: its box collider outlines the area and its
// renderer's visibility decides whether the line controller lists it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

class LineDrawController;

class DrawingBlockerController : public engine::Component, public engine::VisibilityListener {
public:
    engine::Ref<LineDrawController> drawController;  // found through the tag "LineDrawController"

    static void Fields(engine::FieldTable<DrawingBlockerController>& t);

    void OnBecameVisible() override;
    void OnBecameInvisible() override;

private:
    LineDrawController* GetDrawController();
};

}  // namespace velmora
