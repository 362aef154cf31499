/*
 * Destroys a line's object once the camera is far from it. Start finds the rightmost point once,
 * in world space, then starts a routine that measures the camera's distance to it at intervals.
 * Without a renderer or points no routine starts.
 */
#include "game/drawing/LineRemover.h"

#include "engine/core/Engine.h"
#include "engine/json/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/camera/CameraManager.h"

namespace velmora {

void LineRemover::Fields(engine::FieldTable<LineRemover>& t) { t.Add("lineRenderer", &LineRemover::lineRenderer); }

void LineRemover::Start() {
    if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
    engine::LineRenderer* line = lineRenderer.Get();
    if (!line || line->positionCount() == 0) return;
    bool first = true;
    for (engine::Vector3 point : line->positions()) {
        if (!line->useWorldSpace) {
            engine::Vector2 world = line->transform().TransformPoint(point.xy());
            point = {world.x, world.y, line->transform().position().z + point.z};
        }
        // The first point is taken unconditionally; otherwise the zero default would win over a
        // line lying wholly at negative x.
        if (first || point.x > maxRightPoint.x) maxRightPoint = point;
        first = false;
    }
    StartRoutine(CheckDistance());
}

engine::Routine LineRemover::CheckDistance() {
    while (true) {
        co_await engine::Wait::Seconds(CHECK_PERIOD);
        engine::Camera* camera = CameraManager::Instance()->MainCamera();
        // The distance includes depth: 99.5 across and 10 in z already exceeds 100.
        if (camera && engine::Vector3::Distance(camera->transform().position(), maxRightPoint) > REMOVE_DISTANCE) {
            engine::DestroyImmediate(gameObject());
            co_return;
        }
    }
}

}  // namespace velmora
