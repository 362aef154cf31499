#pragma once
// Ties a map's generated terrain to the drive: the terrain follows the car, and the car starts standing
// on the ground the terrain made at startX (this object, tagged "StartPoint", is put there).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/level/DriveHooks.h"

#include <optional>

namespace Hillforge2D {
class Hillforge;
}
namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

class EndlessTerrainStart : public engine::Component, public ITerrainRestart {
public:
    engine::Ref<Hillforge2D::Hillforge> terrain;
    float startX = 0;
    float clearance = 1.2f;  // the car's pivot this far above the ground

    static void Fields(engine::FieldTable<EndlessTerrainStart>& t);

    void Start() override;
    void PlaceStart();
    void RestartTerrain() override;  // the terrain built afresh, the start put back on it

    // The height of the terrain's live ground line at x, if a live block covers x.
    static std::optional<float> GroundHeight(const Hillforge2D::Hillforge& terrain, float x);
};

}  // namespace velmora
