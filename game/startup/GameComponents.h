#pragma once
// Makes the game's component types known to prefab and scene documents. Call once before loading any.
namespace velmora {

void RegisterGameComponents();

}  // namespace velmora
