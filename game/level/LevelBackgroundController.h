#pragma once
// The selected level's terrain ("Prefabs/Terrain/Level<N>": ground, finish line, stars, pickups and
// obstacles), made as a child when the scene is made, with the car's start at its "StartPoint". A restart
// makes it afresh, which re-arms the finish line, the stars and everything picked up or knocked over.
// Objects that belong only to endless runs are removed when a level is played.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class LevelBackgroundController : public engine::Component {
public:
    static constexpr const char* TERRAIN_PATH = "Prefabs/Terrain/Level";

    std::vector<engine::Ref<engine::GameObject>> endlessOnly;
    engine::Ref<engine::GameObject> levelTerrain;

    static void Fields(engine::FieldTable<LevelBackgroundController>& t);
    static std::string TerrainPath(int levelId) { return TERRAIN_PATH + std::to_string(levelId); }

    void Awake() override;
    void RebuildLevel();

private:
    void MakeTerrain();
};

}  // namespace velmora
