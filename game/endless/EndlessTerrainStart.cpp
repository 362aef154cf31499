/*
 * Finds the height of the generated ground at startX and puts this object, and a car that is
 * prepared, just above it. Start and RestartTerrain both end in PlaceStart, which asks
 * GroundHeight for the height. The terrain must have its blocks before PlaceStart runs, as the
 * height comes from their points.
 */
#include "game/endless/EndlessTerrainStart.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/terrain/generator/Hillforge.h"
#include "game/vehicle/CarController.h"

namespace velmora {

void EndlessTerrainStart::Fields(engine::FieldTable<EndlessTerrainStart>& t) {
    t.Add("terrain", &EndlessTerrainStart::terrain).Add("startX", &EndlessTerrainStart::startX).Add("clearance", &EndlessTerrainStart::clearance);
}

// Looks for the first segment of an active block that spans x and interpolates along it. With a
// block at (10, 1) and points (0, 2) and (4, 4), x 11 lies a quarter of the way along, so the
// height is 1 + 2 + 0.5 = 3.5. Only the block's position is added, so its points must be unscaled
// and unrotated.
std::optional<float> EndlessTerrainStart::GroundHeight(const Hillforge2D::Hillforge& terrain, float x) {
    const engine::Transform& root = terrain.transform();
    for (int i = 0; i < root.childCount(); ++i) {
        engine::GameObject* child = root.GetChild(i)->gameObject();
        auto* block = child->activeSelf() ? child->GetComponent<Hillforge2D::Block>() : nullptr;
        if (!block || block->points.size() < 2) continue;
        engine::Vector3 origin = child->transform().position();
        const auto& line = block->points;
        for (size_t j = 1; j < line.size(); ++j) {
            float x0 = origin.x + line[j - 1].x, x1 = origin.x + line[j].x;
            // Segments that are vertical or run backwards are passed over, which also keeps the
            // division below from dividing by zero.
            if (x < x0 || x > x1 || x1 <= x0) continue;
            float f = (x - x0) / (x1 - x0);
            return origin.y + line[j - 1].y + (line[j].y - line[j - 1].y) * f;
        }
    }
    return std::nullopt;
}

// The terrain has built its first blocks in its own Start, before this one (a later object of the scene).
void EndlessTerrainStart::Start() {
    engine::GameObject* car = engine::Engine::Current().FindWithTag(VelmoraConstants::TAG_CAR);
    if (Hillforge2D::Hillforge* ground = terrain.Get()) ground->agent = car;
    PlaceStart();
}

void EndlessTerrainStart::RestartTerrain() {
    if (Hillforge2D::Hillforge* ground = terrain.Get()) ground->RestartTerrain();
    PlaceStart();
}

void EndlessTerrainStart::PlaceStart() {
    Hillforge2D::Hillforge* ground = terrain.Get();
    std::optional<float> height = ground ? GroundHeight(*ground, startX) : std::nullopt;
    // Without ground nothing is moved: this object and the car stay where they were.
    if (!height) return engine::Log::Error("EndlessTerrainStart: the terrain has no ground at x {}", startX);
    engine::Vector3 at{startX, *height + clearance, 0};
    transform().SetPosition(at);
    gameObject()->tag = VelmoraConstants::TAG_START_POINT;
    engine::GameObject* car = engine::Engine::Current().FindWithTag(VelmoraConstants::TAG_CAR);
    auto* controller = car ? car->GetComponent<CarController>() : nullptr;
    // A car that is not yet prepared is left alone here; this object still stands at the start
    // under its tag.
    if (controller && controller->IsPrepared()) controller->SetStartPosition(at);
}

}  // namespace velmora
