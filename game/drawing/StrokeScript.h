#pragma once
// Strokes in world coordinates through the scripted input: the same path a finger takes, for tests and
// the autoplayer. Screen positions come from the camera as it stands when the stroke is scripted, so a
// moving camera shifts what lands in the world; script strokes just before they run.
#include "engine/core/Math.h"

#include <vector>

namespace engine {
class Camera;
class ScriptedInput;
}  // namespace engine

namespace velmora {

// Presses at the first point and holds it for one frame (that frame samples it as the stroke's first point,
// which the line controller moves by its first-point offset), follows the other points over `frames`
// frames (one road point each; keep 1 + frames <= 151 for a single line) and lifts. Takes frames + 3 frames.
void ScriptStroke(engine::ScriptedInput& input, const engine::Camera& camera,
                  const std::vector<engine::Vector2>& worldPoints, int frames, int finger = 0);

// Where to press so that the stroke's first road point lands on `roadStart`.
engine::Vector2 PressPointForRoadStart(engine::Vector2 roadStart);

}  // namespace velmora
