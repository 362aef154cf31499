#pragma once
namespace engine {
class Engine;
// The debug overlay (F3) shows the physics world's shapes and joints, when there is a physics world.
void ShowPhysicsInDebugOverlay(Engine& engine);
}  // namespace engine
