#pragma once
// The demonstration terrain from the repository's resources, loaded as the game loads it. Images decode
// through a stand-in codec: the tests need sizes, not pixels.
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderModule.h"
#include "game/terrain/TerrainTypes.h"
#include "tests/game/terrain/TerrainTestSupport.h"

namespace terrain_test {

class DemoTerrainTest : public TerrainTest {
protected:
    DemoTerrainTest() {
        engine::Resources::SetRoot(ResourceDir());
        engine::ImageCodec::Install(std::make_shared<engine::BlankImageCodec>());
        engine::RegisterRenderTypes();
        RegisterTerrainComponents();
    }
    ~DemoTerrainTest() override { engine::ImageCodec::Install(nullptr); }

    // The demonstration terrain following a fresh agent at the origin.
    Hillforge& load_demo() {
        engine::GameObject* root = engine::Instantiate("Prefabs/Terrain/HillforgeDemo");
        terrain = root ? root->GetComponent<Hillforge>() : nullptr;
        agent = engine::GameObject::Create("agent");
        if (terrain) terrain->agent = agent;
        return *terrain;
    }
};

}  // namespace terrain_test
