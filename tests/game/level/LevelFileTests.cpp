// A level file's short descriptions: the ground pieces and the lines of things placed on them, and what a
// designer is told when one is malformed.
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "game/drawing/DrawingBlockerController.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/LevelGround.h"
#include "game/level/LevelItems.h"
#include "game/level/LevelStarController.h"
#include "engine/core/Layers.h"
#include "tests/game/level/LevelSceneTest.h"

#include <gtest/gtest.h>

namespace velmora_test {
namespace {

using namespace velmora;

// Feeds short text lines to the ground and item builders and checks the objects they make in the
// scene. Each builder is added to an empty level object, given its lines and then told to build,
// so the lines must be set before that call. The parsers are also called alone, with a label that
// reappears in the error for a bad line. A malformed line costs only itself: it is logged and the
// others are still placed.
class LevelFileTest : public LevelSceneTest {};

TEST_F(LevelFileTest, GroundPiecesBecomeRoadWithEarthUnderItAndARevivePointAbove) {
    engine::GameObject* level = engine::GameObject::Create("Level");
    auto* ground = level->AddComponent<LevelGround>();
    // The pieces end at x 14 and start again at 20, which leaves a gap of 6. Spaces around the
    // comma do no harm.
    ground->ground = {"-5 0, 10 0, 14 2", "20 2 , 30 2"};
    ground->Build();
    engine::GameObject* first = engine->Find("Level/Ground1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->tag, VelmoraConstants::TAG_ROAD);
    EXPECT_EQ(first->layer, engine::Layers::NameToLayer(VelmoraConstants::LAYER_ROAD));
    auto* edge = first->GetComponent<engine::EdgeCollider2D>();
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->points, (std::vector<engine::Vector2>{{-5, 0}, {10, 0}, {14, 2}}));
    EXPECT_NE(engine->Find("Level/Ground2"), nullptr) << "the space between two pieces is a gap";
    EXPECT_NE(engine->Find("Level/Ground1/Earth")->GetComponent<engine::MeshRenderer>(), nullptr);
    engine::GameObject* revive = engine->Find("Level/GroundRevivePoints");
    ASSERT_NE(revive, nullptr);
    EXPECT_EQ(revive->tag, VelmoraConstants::TAG_REVIVE_POINT);
    // One edge for each ground piece, in the same order, so index 1 below is the piece from 20 to
    // 30.
    EXPECT_EQ(revive->GetComponents<engine::EdgeCollider2D>().size(), 2u);
    // Points every few units above the road, so that a car crashed on a long straight piece is put back
    // near where it was, not at the piece's far end.
    const std::vector<engine::Vector2>& along = revive->GetComponents<engine::EdgeCollider2D>()[1]->points;
    ASSERT_GE(along.size(), 5u);
    // That piece is level at y 2, so every point lies kReviveHeight above 2; the 0.01 allows for
    // rounding in the steps.
    for (size_t i = 1; i < along.size(); ++i) {
        EXPECT_LE(along[i].x - along[i - 1].x, LevelGround::kReviveSpacing + 0.01f);
        EXPECT_FLOAT_EQ(along[i].y, 2 + LevelGround::kReviveHeight);
    }
    // The last point sits on the piece's end even if the spacing does not divide its length
    // evenly.
    EXPECT_FLOAT_EQ(along.back().x, 30);
}

TEST_F(LevelFileTest, AMalformedPieceIsNamedAndLeftOut) {
    // Each text fails in its own way: a point with one number, a point with four, letters for
    // numbers, and a single point, which makes no line.
    for (const char* text : {"1 2, 3", "1 2 3 4", "a b, 1 2", "1 2"}) {
        EXPECT_FALSE(LevelGround::ParsePoints(text, "piece 1 of 'Level9'")) << text;
    }
    EXPECT_TRUE(log.Contains("LevelGround: piece 1 of 'Level9'", engine::LogLevel::Error));
    EXPECT_EQ(LevelGround::ParsePoints(" 1 2,3 -4.5 ", "x")->size(), 2u);
}

TEST_F(LevelFileTest, ItemLinesGiveKindPlaceAndRows) {
    // Kind, x and y come first, then an optional count written with an x, then an optional
    // spacing: five coins from (10, 0.8), 1.5 apart.
    std::optional<LevelItemLine> row = LevelItems::ParseLine("Coin 10 0.8 x5 1.5", "line 1");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->kind, "Coin");
    EXPECT_EQ(row->position, (engine::Vector2{10, 0.8f}));
    EXPECT_EQ(row->count, 5);
    EXPECT_FLOAT_EQ(row->spacing, 1.5f);
    EXPECT_EQ(LevelItems::ParseLine("Star 4 3", "line 2")->count, 1);
    // In turn: no place, no y, a count without its x, a count of zero, and a spacing that is no
    // number.
    for (const char* bad : {"Star", "Star 4", "Coin 1 2 5", "Coin 1 2 x0", "Coin 1 2 x3 wide"})
        EXPECT_FALSE(LevelItems::ParseLine(bad, "line 3")) << bad;
    // The folder depends on the kind: fuel is found among the pickups, a skull among the level's
    // own prefabs.
    EXPECT_EQ(LevelItems::TemplatePath("Fuel"), "Prefabs/Pickups/Fuel");
    EXPECT_EQ(LevelItems::TemplatePath("Skull"), "Prefabs/Level/Skull");
}

TEST_F(LevelFileTest, AnUnknownKindIsReportedAndTheRestIsPlaced) {
    engine::GameObject* level = engine::GameObject::Create("Level");
    auto* items = level->AddComponent<LevelItems>();
    // The unknown kind stands in the middle, so the star shows that placing goes on after the
    // error.
    items->items = {"Start 1 2", "Dragon 5 5", "Star 8 3"};
    items->Place();
    EXPECT_TRUE(log.Contains("names 'Dragon', which has no template", engine::LogLevel::Error));
    EXPECT_EQ(engine->FindWithTag(VelmoraConstants::TAG_START_POINT)->transform().position().x, 1);
    EXPECT_EQ(engine->FindObjectsOfType<LevelStarController>().size(), 1u);
}

TEST_F(LevelFileTest, EachBlockerLineCoversTheAreaBetweenItsCornersAndAMalformedOneIsNamed) {
    engine::GameObject* level = engine::GameObject::Create("Level");
    auto* items = level->AddComponent<LevelItems>();
    // Only the first line is good. The others have one corner, two corners with the same x and so
    // no width, and three corners.
    items->blockers = {"14 1, 10 -2", "10 -2", "3 3, 3 5", "1 1, 2 2, 3 3"};
    items->PlaceBlockers();
    std::vector<DrawingBlockerController*> made = engine->FindObjectsOfType<DrawingBlockerController>();
    ASSERT_EQ(made.size(), 1u);
    auto* box = made[0]->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    // x runs from 10 to 14 and y from -2 to 1, which gives a corner at (10, -2), a width of 4 and
    // a height of 3.
    EXPECT_EQ(box->bounds(), (engine::Rect{10, -2, 4, 3})) << "either corner may come first";
    // Numbers start at 1 and count the good lines too, so they match the places in the designer's
    // list.
    EXPECT_TRUE(log.Contains("blocker 2 of 'Level'", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("blocker 3 of 'Level' '3 3, 3 5' has no area", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("blocker 4 of 'Level' '1 1, 2 2, 3 3' is not two corners", engine::LogLevel::Error));
}

}  // namespace
}  // namespace velmora_test
