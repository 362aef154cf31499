/*
 * Checks the functions that turn noise or a drawn shape into a block's ground points, calling them
 * directly with one hilly and one flat noise. Points are local to the block, while the noise is
 * read at a handle plus the local x, so the expected heights come from the noise at that sum. The
 * last tests need an engine and cover the two sample scripts.
 */
#include <gtest/gtest.h>

#include "game/terrain/generator/GroundLines.h"
#include "game/terrain/samples/CarManager.h"
#include "game/terrain/samples/CustomGenerationExample.h"
#include "tests/game/terrain/TerrainTestSupport.h"

namespace terrain_test {
namespace {

using engine::AnimationCurve;
using engine::Vector3;

class GroundLines : public ::testing::Test {
protected:
    Noise hills_noise{*hills()};
    Noise flat_at_5;
    // Without samples or slope this noise is 5 everywhere, which lets the tests below work out
    // heights by hand.
    void SetUp() override { flat_at_5.slope_offset = {0, 5}; }
};

// Eight segments over 20 give nine points 2.5 apart; point 2 has x 5 and reads the noise at 42.5.
TEST_F(GroundLines, NoiseLinesStartAtZeroAndReadTheNoiseAtTheirCoordinate) {
    Points line = get_verts(37.5f, 20, 8, hills_noise);
    ASSERT_EQ(line.size(), 9u);
    for (size_t i = 0; i < line.size(); ++i) {
        float coordinate = 37.5f + 2.5f * float(i);
        EXPECT_FLOAT_EQ(line[i].x, coordinate - 37.5f);
        EXPECT_FLOAT_EQ(line[i].y, hills_noise.value_at(coordinate));
        EXPECT_EQ(line[i].z, 0);
    }
}

// The touching end is the one next to the block built before: coordinate 40 when growing right, 60
// when growing left. There the line must equal the old noise, or a step would show.
TEST_F(GroundLines, BlendedLinesEaseFromTheBaseAtTheTouchingEnd) {
    for (bool right_to_left : {false, true}) {
        Points line = get_blended_verts(40, 20, 4, flat_at_5, hills_noise, right_to_left);
        float touching = right_to_left ? line.back().y : line.front().y;
        float far = right_to_left ? line.front().y : line.back().y;
        EXPECT_FLOAT_EQ(touching, hills_noise.value_at(right_to_left ? 60 : 40)) << right_to_left;
        EXPECT_NEAR(far, 5, 1e-5f) << right_to_left;
        EXPECT_FLOAT_EQ(line[2].y, hills_noise.value_at(50, 0.5f, flat_at_5)) << "halfway either way";
    }
}

// With edge height 1, insert gives 2 + 1, 4 + 1, 2 + 1. Addition puts the shape times the curve on
// the noise: at the middle 5 + 4 * 0.5 = 7. Blend goes from the noise to the inserted heights by
// the curve: with the rising one it starts at 5 and ends at 3.
TEST_F(GroundLines, CustomFormsRideOnTheNoiseByTheirCurve) {
    Points shape_line{{0, 2, 0}, {5, 4, 0}, {10, 2, 0}};
    struct Case {
        const char* form;
        AnimationCurve curve;
        std::vector<float> expected;  // heights on flat ground at 5, edge height h = 1
    };
    AnimationCurve rising = AnimationCurve::Linear(0, 0, 1, 1);
    AnimationCurve beyond = AnimationCurve::Linear(0, 2, 1, 2);  // read clamped to 1
    for (const Case& c : {Case{"insert", {}, {3, 5, 3}}, Case{"addition", rising, {5, 7, 7}},
                          Case{"addition", beyond, {7, 9, 7}}, Case{"blend", rising, {5, 5, 3}},
                          Case{"blend", beyond, {3, 5, 3}}}) {
        // The functions change the points in place, so each case works on a copy.
        Points line = shape_line;
        std::string form = c.form;
        if (form == "insert") custom_verts_insert(line, 1);
        else if (form == "addition") custom_verts_addition(line, 100, flat_at_5, c.curve);
        else custom_verts_blend(line, 100, 1, flat_at_5, c.curve);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(line[i].y, c.expected[i]) << form << " point " << i;
            EXPECT_FLOAT_EQ(line[i].x, shape_line[i].x);
        }
    }
    Points riding{{0, 0, 0}, {5, 0, 0}};
    custom_verts_addition(riding, 33, hills_noise, rising);
    EXPECT_FLOAT_EQ(riding[1].y, hills_noise.value_at(38)) << "the noise is read at x + handle";
}

// Height follows half a cosine wave: a quarter of the way it is 1 + 4 * 0.146, about 1.59, and
// halfway it is 3.
TEST_F(GroundLines, RampEasesBetweenTwoPoints) {
    Points ramp = overriden_verts({0, 1, 0.5f}, {20, 5, 0}, 4);
    ASSERT_EQ(ramp.size(), 5u);
    EXPECT_EQ(ramp.front(), (Vector3{0, 1, 0.5f}));
    EXPECT_EQ(ramp.back(), (Vector3{20, 5, 0}));
    EXPECT_FLOAT_EQ(ramp[2].x, 10);
    EXPECT_NEAR(ramp[2].y, 3, 1e-6f);
    EXPECT_NEAR(ramp[1].y, 1 + 4 * (1 - std::cos(3.1415927f / 4)) / 2, 1e-5f);
    EXPECT_EQ(overriden_verts({0, 0, 0}, {1, 1, 0}, 1).size(), 3u) << "fewer than two segments count as two";
}

class Samples : public velmora_test::EngineTest {};

TEST_F(Samples, TheExampleScriptListensToAllThreeEvents) {
    auto* terrain = engine::GameObject::Create("terrain")->AddComponent<Hillforge>();
    auto* example = engine::GameObject::Create("script")->AddComponent<CustomGenerationExample>();
    example->InitiateGeneration(*terrain);
    EXPECT_EQ(example->terrain.Get(), terrain);
    EXPECT_EQ(terrain->on_generation.count(), 1u);
    EXPECT_EQ(terrain->on_generation_over.count(), 1u);
    EXPECT_EQ(terrain->on_item_generated.count(), 1u);
}

// The car stays where it is without a spawn point. With two, the first one created wins, at x 10
// rather than 15, and a warning is logged.
TEST_F(Samples, CarManagerGoesToTheSpawnPoint) {
    struct Case {
        int spawn_points;
        engine::Vector3 expected;
        int warnings;
    };
    for (Case c : {Case{0, {1, 1, 0}, 0}, Case{1, {10, 2, 0}, 0}, Case{2, {10, 2, 0}, 1}}) {
        // The old engine is destroyed first; assigning alone would construct the new one while the
        // old still existed.
        engine.reset();
        engine = std::make_unique<engine::Engine>();
        log.Clear();
        for (int i = 0; i < c.spawn_points; ++i) {
            auto* point = engine::GameObject::Create("spawn");
            point->tag = "Respawn";
            point->transform().SetPosition({10.0f + 5 * float(i), 2, 0});
        }
        auto* car = engine::GameObject::Create("car");
        car->transform().SetPosition({1, 1, 0});
        car->AddComponent<HillforgeGenerator::CarManager>();
        Step(1);
        EXPECT_EQ(car->transform().position(), c.expected) << c.spawn_points;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warnings);
        if (c.warnings) {
            EXPECT_TRUE(log.Contains("There should be only one spawn point. Found points: 2"));
        }
    }
}

}  // namespace
}  // namespace terrain_test
