/*
 * Turns world points into one scripted finger stroke of press, path and release, converting them
 * all to screen positions at the time of the call.
 */
#include "game/drawing/StrokeScript.h"

#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "game/drawing/LineDrawController.h"

namespace velmora {

void ScriptStroke(engine::ScriptedInput& input, const engine::Camera& camera,
                  const std::vector<engine::Vector2>& worldPoints, int frames, int finger) {
    // The press below needs a first point, so an empty stroke scripts nothing.
    if (worldPoints.empty()) return;
    std::vector<engine::Vector2> screen;
    for (engine::Vector2 point : worldPoints) screen.push_back(camera.WorldToScreenPoint(point).xy());
    input.Press(screen.front(), finger).Wait(1);
    // The press already covers the first point, so the path starts at the second. A single point
    // becomes a press held for one frame.
    if (screen.size() > 1) input.Path({screen.begin() + 1, screen.end()}, frames, finger);
    input.Release(finger);
}

engine::Vector2 PressPointForRoadStart(engine::Vector2 roadStart) {
    // Takes away the offset the controller will add: if it were (2, 1), a road start of (10, 5)
    // would need a press at (8, 4).
    return roadStart - engine::Vector2{LineDrawController::FIRST_POINT_OFFSET_X, LineDrawController::FIRST_POINT_OFFSET_Y};
}

}  // namespace velmora
