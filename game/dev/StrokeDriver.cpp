/*
 * Plays one planned stroke as a finger on the scripted input. Begin loads the points, and each
 * later Advance issues a single step: press, hold, one move per point, then release. When the
 * points run out on an incomplete stroke, the extender is asked for more while the finger stays
 * down.
 */
#include "game/dev/StrokeDriver.h"

#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "game/drawing/StrokeScript.h"

namespace velmora {
namespace {

constexpr float kMinAdvance = 0.1f;  // a point this close behind the last one would add nothing

engine::Vector2 Screen(const engine::Camera& camera, engine::Vector2 world) {
    return camera.WorldToScreenPoint(world).xy();
}

}  // namespace

void StrokeDriver::Begin(PlannedStroke road, Extender extender) {
    if (road.points.size() < 2 || !input) return;
    points = std::move(road.points);
    complete = road.complete;
    extend = std::move(extender);
    // Point 0 is already covered by the press and the hold, so moving starts at point 1.
    next = 1;
    heldFrames = 0;
    phase = Phase::Press;
}

// The press begins the line; the next frame samples where the finger is as its first point.
void StrokeDriver::Advance(const engine::Camera& camera) {
    switch (phase) {
        case Phase::Idle: return;
        case Phase::Press:
            input->Press(Screen(camera, PressPointForRoadStart(points.front())));
            phase = Phase::Hold;
            return;
        case Phase::Hold:
            input->MoveTo(Screen(camera, PressPointForRoadStart(points.front())));
            phase = Phase::Move;
            return;
        case Phase::Move:
            // Extend is only asked once the points are used up, at held frames 0, 4, 8 and so on;
            // when it succeeds, next already indexes the first added point.
            if (next < points.size() || (heldFrames % kAskEveryFrames == 0 && Extend())) {
                input->MoveTo(Screen(camera, points[next++]));
                heldFrames = 0;
            } else if (!complete && ++heldFrames < kMaxHoldFrames) {
                input->MoveTo(Screen(camera, points.back()));  // the same road point: nothing is added
            } else {
                input->Release();
                phase = Phase::Idle;
            }
            return;
    }
}

bool StrokeDriver::Extend() {
    if (complete || !extend) return false;
    PlannedStroke more = extend(points.back());
    complete = more.complete;
    size_t before = points.size();
    // Measured against the newest kept point: after x = 10, a point at 10.05 is dropped and one at
    // 10.5 is kept.
    for (engine::Vector2 p : more.points)
        if (p.x > points.back().x + kMinAdvance) points.push_back(p);
    return points.size() > before;
}

void StrokeDriver::Cancel() {
    // In the Press phase the finger is not down yet, so there is nothing to release.
    if (phase != Phase::Idle && phase != Phase::Press) input->Release();
    phase = Phase::Idle;
}

}  // namespace velmora
