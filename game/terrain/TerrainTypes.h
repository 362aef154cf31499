#pragma once
// Makes the terrain package's components known to documents ("type": "Hillforge").
namespace Hillforge2D {

void RegisterTerrainComponents();

}  // namespace Hillforge2D
