// The shipped drawing content: road looks for every map, the road's physics material and the templates.
#include "engine/core/Layers.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sdl/Display.h"
#include "game/drawing/LineRemover.h"
#include "tests/game/drawing/DrawingTest.h"

namespace velmora_test {
namespace {

// Runs without the drawing fixture, whose codec knows only image sizes: here the strips must turn
// into real pixels.
TEST(DrawingContent, EveryMapHasARoadStripThatTilesAlongTheLine) {
    engine::InstallSdlCodecs();
    engine::LogCapture log;
    engine::Engine running;
    engine::Resources::SetRoot(VELMORA_RESOURCE_DIR);
    for (const char* map : {"RoadEarth", "RoadMars", "RoadStoneAge", "RoadEndless"}) {
        SCOPED_TRACE(map);
        auto material = engine::Resources::Load<engine::Material>(std::string("Materials/") + map);
        ASSERT_TRUE(material && material->mainTexture);
        // The ratio is exact: a strip 64 high must be 256 wide.
        EXPECT_EQ(material->mainTexture->width(), 4 * material->mainTexture->height()) << "a strip, 4 widths a tile";
        engine::Bitmap pixels = material->mainTexture->PixelsAt(0);
        EXPECT_EQ(pixels.width, material->mainTexture->width()) << "rasterises";
    }
    auto road = engine::Resources::Load<engine::PhysicsMaterial2D>("PhysicsMaterials/Road");
    ASSERT_TRUE(road);
    EXPECT_GE(road->friction, 0.8f) << "tyres grip the road";
    EXPECT_EQ(road->bounciness, 0);
    // Checked last, so that it covers the loading of all four looks and the physics material.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // The codec is installed for the whole process, so it is taken out again before the next test.
    engine::ImageCodec::Install(nullptr);
}

using DrawingTemplates = DrawingTest;

// Instantiates both templates inside the drawing scene, where the layers and component types they
// need are already registered.
TEST_F(DrawingTemplates, LoadCleanly) {
    engine::GameObject* revive = engine::Instantiate("Prefabs/ReviveLine");
    ASSERT_NE(revive, nullptr);
    EXPECT_EQ(revive->layer, engine::Layers::NameToLayer("Road"));
    EXPECT_NE(revive->GetComponent<velmora::LineRemover>(), nullptr) << "removed once far behind";
    // The collider may sit on a child, so the root's layer and the tag of the collider's own
    // object are checked apart.
    engine::EdgeCollider2D* edge = revive->GetComponentInChildren<engine::EdgeCollider2D>();
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->sharedMaterial, lines->roadPhysicsMaterial);
    EXPECT_EQ(edge->gameObject()->tag, "Road");

    engine::GameObject* star = engine::Instantiate("Prefabs/LineDrawStar");
    ASSERT_NE(star, nullptr);
    auto* particles = star->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    // Starting is left to whoever takes the star from the pool; the star trail test expects placed
    // stars to have played.
    EXPECT_FALSE(particles->playOnAwake) << "played when taken from the pool";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace velmora_test
