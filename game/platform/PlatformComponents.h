#pragma once
// Makes this folder's component types known to prefab and scene documents.
namespace velmora {

void RegisterPlatformComponents();

}  // namespace velmora
