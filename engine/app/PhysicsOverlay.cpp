/*
 * Turns the physics world's debug shapes into the lines and circles of the render module's
 * overlay, through a callback that looks the world up on each call, so one created later still
 * shows.
 */
#include "engine/app/PhysicsOverlay.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderModule.h"

namespace engine {

void ShowPhysicsInDebugOverlay(Engine& engine) {
    engine.GetOrAddModule<RenderModule>().SetDebugDrawSource([&engine](DebugShapes& out) {
        auto* world = engine.GetModule<PhysicsWorld>();
        if (!world) return;
        PhysicsDebugDraw draw = world->DebugDraw();
        for (const auto& s : draw.segments) out.lines.push_back({s.a, s.b, s.color});
        for (const auto& c : draw.circles) {
            out.circles.push_back({c.center, c.radius, c.color});
            if (c.axis.SqrMagnitude() > 0) out.lines.push_back({c.center, c.center + c.axis * c.radius, c.color});
        }
        // The remainder closes the outline: four points give edges 0-1, 1-2, 2-3 and 3-0.
        for (const auto& p : draw.polygons)
            for (size_t i = 0; i < p.points.size(); ++i)
                out.lines.push_back({p.points[i], p.points[(i + 1) % p.points.size()], p.color});
    });
}

}  // namespace engine
