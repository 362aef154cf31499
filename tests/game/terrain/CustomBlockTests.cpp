/*
 * Tests the editable chain of cubic Bezier arcs that gives a custom block its outline. Points are
 * stored as joint, handle, handle, joint, so neighbouring arcs share a joint and n arcs need 3n +
 * 1 points, with one mode per joint. Edits go through set_point and set_point_mode, which keep the
 * two handles around an inner joint in the relation its mode asks for. Two stored states, vs0 and
 * vs1, can be blended into the current points, but only while the point counts agree; adding or
 * removing an arc therefore discards them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/terrain/blocks/CustomBlock.h"

using engine::Vector3;
using Hillforge2D::ControlPointMode;
using Hillforge2D::CustomBlock;
using Hillforge2D::InsertLayer;
using Hillforge2D::InsertType;

namespace {

// A tolerance of 0 asks for exact equality in each coordinate.
void expect_near(Vector3 got, Vector3 expected, float tolerance, const std::string& what = "") {
    EXPECT_NEAR(got.x, expected.x, tolerance) << what;
    EXPECT_NEAR(got.y, expected.y, tolerance) << what;
    EXPECT_NEAR(got.z, expected.z, tolerance) << what;
}

// A three-arc chain: joints at x 0, 20, 40, 60 with handles bent up and down.
CustomBlock three_arcs() {
    CustomBlock b;
    b.vs = {{0, 0, 0},   {5, 4, 0},   {15, 4, 0},  {20, 0, 0},  {25, -4, 0},
            {35, -4, 0}, {40, 0, 0},  {45, 2, 0},  {55, 2, 0},  {60, 1, 0}};
    // Ten points make (10 - 1) / 3 = 3 arcs and four joints, hence four modes.
    b.modes.assign(4, ControlPointMode::aligned);
    return b;
}

TEST(CustomBlockShape, ResetGivesTheDefaultOneArcShape) {
    CustomBlock b = three_arcs();
    // Stores a state first, so that reset has one to forget.
    b.fix_state(0);
    b.reset();
    EXPECT_EQ(b.vs, (CustomBlock::Points{{0, 0, 0}, {5, 0, 0}, {15, 0, 0}, {20, 0, 0}}));
    EXPECT_EQ(b.modes, (std::vector<ControlPointMode>{ControlPointMode::aligned, ControlPointMode::aligned}));
    EXPECT_EQ(b.segments, 30);
    EXPECT_FALSE(b.states[0]);
    EXPECT_EQ(b.point_count(), 4);
    EXPECT_EQ(b.arcs(), 1);
}

TEST(CustomBlockShape, LayersItOverrides) {
    struct Case {
        InsertType type;
        InsertLayer layer;
        bool top, basic;
    };
    // The insert type covers both layers whatever the layer setting says; the setting only counts
    // for the other types tested here.
    const Case cases[] = {
        {InsertType::insert, InsertLayer::both, true, true},
        {InsertType::insert, InsertLayer::basic_only, true, true},
        {InsertType::insert, InsertLayer::top_only, true, true},
        {InsertType::addition, InsertLayer::both, true, true},
        {InsertType::addition, InsertLayer::basic_only, false, true},
        {InsertType::blend, InsertLayer::top_only, true, false},
    };
    for (const auto& c : cases) {
        CustomBlock b;
        b.type = c.type;
        b.insert_layer = c.layer;
        EXPECT_EQ(b.overrides_top(), c.top) << static_cast<int>(c.type) << "/" << static_cast<int>(c.layer);
        EXPECT_EQ(b.overrides_basic(), c.basic) << static_cast<int>(c.type) << "/" << static_cast<int>(c.layer);
    }
}

TEST(CustomBlockShape, EvaluateAtAndBeyondTheEnds) {
    CustomBlock b = three_arcs();
    // Parameters outside 0 to 1 are clamped, and the ends return the stored points exactly,
    // without rounding.
    EXPECT_EQ(b.evaluate(1), b.vs.back());
    EXPECT_EQ(b.evaluate(2), b.vs.back());
    EXPECT_EQ(b.evaluate(-1), b.vs.front());
    EXPECT_EQ(b.evaluate(0), b.vs.front());
    // Each arc takes an equal share of the parameter: a third of the way is the second joint.
    expect_near(b.evaluate(1.0f / 3.0f), b.vs[3], 1e-4f);
    expect_near(b.evaluate(2.0f / 3.0f), b.vs[6], 1e-4f);
}

TEST(CustomBlockShape, EvaluateFollowsTheCubicBezier) {
    CustomBlock b;
    b.vs = {{0, 0, 0}, {5, 10, 0}, {15, 10, 2}, {20, 0, 0}};
    // s = 0.5: weights 1/8, 3/8, 3/8, 1/8.
    expect_near(b.evaluate(0.5f), {10, 7.5f, 0.75f}, 1e-5f);
    // s = 0.25: weights 27/64, 27/64, 9/64, 1/64.
    expect_near(b.evaluate(0.25f), {(27 * 5 + 9 * 15 + 20) / 64.0f, (27 + 9) * 10 / 64.0f, 18 / 64.0f}, 1e-5f);
    // The curve function clamps its own parameter too: 3 is treated as 1.
    expect_near(CustomBlock::bezier(b.vs[0], b.vs[1], b.vs[2], b.vs[3], 3), b.vs[3], 0);
}

TEST(CustomBlockShape, VertexCountsAndSpacing) {
    struct Case {
        int segments, arcs_wanted, count;
    };
    // Each arc gives as many points as there are segments, and the chain adds one closing point:
    // 20 * 3 + 1 = 61. Zero or negative segments count as one, so -5 with one arc gives 2.
    for (Case c : {Case{20, 3, 61}, Case{30, 1, 31}, Case{1, 3, 4}, Case{0, 3, 4}, Case{-5, 1, 2}}) {
        CustomBlock b = three_arcs();
        while (b.arcs() > c.arcs_wanted) b.remove_arc();
        b.segments = c.segments;
        EXPECT_EQ(b.calculate_vertices().size(), static_cast<size_t>(c.count)) << c.segments << "x" << c.arcs_wanted;
    }
    CustomBlock b = three_arcs();
    b.segments = 20;
    auto line = b.calculate_vertices();
    EXPECT_EQ(line.front(), b.vs.front());
    EXPECT_EQ(line.back(), b.vs.back());
    expect_near(line[20], b.vs[3], 1e-4f, "second joint");
    expect_near(line[40], b.vs[6], 1e-4f, "third joint");
}

TEST(CustomBlockShape, AChainWithoutAnArcHasNoLine) {
    CustomBlock b;
    EXPECT_TRUE(b.calculate_vertices().empty());
    EXPECT_EQ(b.evaluate(0.5f), Vector3{});
    // Two points are too few for an arc, which takes four: there is no line, and evaluate falls
    // back to the first point, or to the zero vector when there are no points.
    b.vs = {{0, 3, 0}, {4, 3, 0}};
    EXPECT_TRUE(b.calculate_vertices().empty());
    EXPECT_EQ(b.evaluate(0.5f), (Vector3{0, 3, 0}));
}

TEST(CustomBlockShape, GlobalFormsApplyThePose) {
    CustomBlock b = three_arcs();
    b.segments = 2;
    engine::Affine2D pose = engine::Affine2D::Compose({10, -2}, 0, {2, 1});
    // The last joint (60, 1) is scaled by (2, 1) and then moved by (10, -2): 60 * 2 + 10 = 130 and
    // 1 - 2 = -1. The depth is the third argument passed through.
    expect_near(b.evaluate_global(1, pose, 0.5f), {130, -1, 0.5f}, 1e-5f);
    auto local = b.calculate_vertices();
    auto world = b.calculate_verices_global(pose);
    ASSERT_EQ(world.size(), local.size());
    for (size_t i = 0; i < local.size(); ++i) expect_near(world[i], {local[i].x * 2 + 10, local[i].y - 2, 0}, 1e-4f);
}

TEST(CustomBlockStates, FixAndInterpolate) {
    CustomBlock b;
    b.reset();
    b.fix_state(0);
    EXPECT_FALSE(b.has_both_states());
    b.interpolate_state(0.5f);  // one state only: nothing to bend between
    EXPECT_EQ(b.vs, b.vs0);

    // Only these two points differ between the states, so the halves below are easy to check:
    // height 4 becomes 2, and height and depth 2 become 1.
    b.vs[1] = {5, 4, 0};
    b.vs[3] = {20, 2, 2};
    b.fix_state(1);
    EXPECT_TRUE(b.has_both_states());
    EXPECT_EQ(b.state_slider, 1);

    auto half = b.interpolated_vartices(0.5f);
    ASSERT_TRUE(half.has_value());
    EXPECT_EQ(b.vs, b.vs1);  // the returning form leaves vs alone
    expect_near((*half)[1], {5, 2, 0}, 1e-6f);
    expect_near((*half)[3], {20, 1, 1}, 1e-6f);

    // Values outside 0 to 1 are refused rather than clamped, so the current points stay as they
    // were and the returning form gives no value.
    for (float outside : {-0.1f, 1.5f}) {
        b.interpolate_state(outside);
        EXPECT_EQ(b.vs, b.vs1) << outside;
        EXPECT_FALSE(b.interpolated_vartices(outside).has_value()) << outside;
    }
    b.interpolate_state(0);
    EXPECT_EQ(b.vs, b.vs0);
    // Blending starts from the stored states, not from the current points, so repeated calls do
    // not build up: a quarter of 2 is 0.5.
    b.interpolate_state(0.25f);
    expect_near(b.vs[3], {20, 0.5f, 0.5f}, 1e-6f);
}

TEST(CustomBlockStates, OtherStateNumbersOnlyMoveTheSlider) {
    CustomBlock b;
    b.reset();
    b.fix_state(2);
    EXPECT_EQ(b.state_slider, 2);
    EXPECT_FALSE(b.states[0] || b.states[1]);
    EXPECT_TRUE(b.vs0.empty() && b.vs1.empty());
}

TEST(CustomBlockStates, StatesOfAnotherPointCountAreNotUsed) {
    CustomBlock b;
    b.reset();
    b.fix_state(0);
    b.fix_state(1);
    // Now five points against four in each state; blending point by point would have no partner
    // for the last one.
    b.vs.push_back({30, 0, 0});  // edited behind the states' back
    auto before = b.vs;
    b.interpolate_state(0.5f);
    EXPECT_EQ(b.vs, before);
    EXPECT_FALSE(b.interpolated_vartices(0.5f).has_value());
}

TEST(CustomBlockEditing, MovingAJointCarriesItsHandles) {
    CustomBlock b;
    b.reset();
    b.set_point(0, {3, 2, 0});  // the first joint stays at x 0
    // The requested x of 3 is ignored, and handle 1 moves only by the shift really made, (0, 2).
    EXPECT_EQ(b.get_point(0), (Vector3{0, 2, 0}));
    EXPECT_EQ(b.get_point(1), (Vector3{5, 2, 0}));
    EXPECT_EQ(b.get_point(2), (Vector3{15, 0, 0}));

    CustomBlock c = three_arcs();
    // The joint moves by (2, 3), and both handles beside it move by the same amount.
    c.set_point(3, {22, 3, 0});
    expect_near(c.vs[2], {17, 7, 0}, 1e-5f);
    expect_near(c.vs[4], {27, -1, 0}, 1e-5f);  // still in line with handle 2: the mode keeps it
    c.set_point(9, {61, 0, 0});  // the last joint has no handle after it
    EXPECT_EQ(c.vs[8], (Vector3{56, 1, 0}));
}

TEST(CustomBlockEditing, AHandleTiesTheOppositeHandleByMode) {
    struct Case {
        ControlPointMode mode;
        int moved;
        Vector3 to;
        int tied;
        Vector3 expected;
    };
    // Joint 3 sits at (20, 0) between handles (15, 4) and (25, -4), each sqrt(41) away.
    const float d = std::sqrt(41.0f);
    // Mirrored reflects the moved handle through the joint: (40 - 17, -3) = (23, -3). Aligned
    // takes only the opposite direction and keeps the tied handle's own length, d. Broken leaves
    // the other handle alone.
    const Case cases[] = {
        {ControlPointMode::mirrored, 2, {17, 3, 0}, 4, {23, -3, 0}},
        {ControlPointMode::aligned, 2, {17, 3, 0}, 4, {20 + d / std::sqrt(2.0f), -d / std::sqrt(2.0f), 0}},
        {ControlPointMode::broken, 2, {17, 3, 0}, 4, {25, -4, 0}},
        {ControlPointMode::mirrored, 4, {30, 0, 0}, 2, {10, 0, 0}},
        {ControlPointMode::aligned, 4, {30, 0, 0}, 2, {20 - d, 0, 0}},
    };
    for (const auto& c : cases) {
        CustomBlock b = three_arcs();
        // Mode 1 belongs to the second joint, which is point 3.
        b.modes[1] = c.mode;
        b.set_point(c.moved, c.to);
        EXPECT_EQ(b.vs[c.moved], c.to);
        expect_near(b.vs[c.tied], c.expected, 1e-5f,
                    "mode " + std::to_string(static_cast<int>(c.mode)) + " moved " + std::to_string(c.moved));
    }
}

TEST(CustomBlockEditing, TheEndJointsTieNothing) {
    CustomBlock b = three_arcs();
    // Mirrored is the strictest mode, so a tie wrongly applied at the ends would show.
    b.modes.assign(4, ControlPointMode::mirrored);
    auto before = b.vs;
    b.set_point(1, {6, 9, 0});  // first joint
    b.set_point(8, {50, 9, 0});  // last joint
    before[1] = {6, 9, 0};
    before[8] = {50, 9, 0};
    EXPECT_EQ(b.vs, before);
}

TEST(CustomBlockEditing, PointModesBelongToJoints) {
    CustomBlock b = three_arcs();
    b.modes = {ControlPointMode::broken, ControlPointMode::mirrored, ControlPointMode::aligned,
               ControlPointMode::broken};
    // A handle shares the mode of the joint next to it, which is number (i + 1) / 3 in whole
    // numbers: points 2, 3 and 4 all give joint 1.
    const ControlPointMode expected[] = {ControlPointMode::broken,  ControlPointMode::broken,
                                         ControlPointMode::mirrored, ControlPointMode::mirrored,
                                         ControlPointMode::mirrored, ControlPointMode::aligned};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(b.get_point_mode(i), expected[i]) << i;
    EXPECT_EQ(b.get_point_mode(40), ControlPointMode::broken);  // no such joint

    b.set_point_mode(5, ControlPointMode::mirrored);  // handle before joint 6 decides the one after it
    EXPECT_EQ(b.modes[2], ControlPointMode::mirrored);
    // Setting the mode applies it at once: handle 5 at (35, -4) reflected through joint 6 at (40,
    // 0) gives (45, 4).
    EXPECT_EQ(b.vs[7], (Vector3{45, 4, 0}));
}

TEST(CustomBlockEditing, AddArcExtendsSmoothlyAndForgetsStates) {
    CustomBlock b;
    b.reset();
    // Bends the last handle downwards, so the direction the new arc takes over is not simply
    // horizontal.
    b.vs[2] = {15, -3, 0};
    b.fix_state(0);
    b.fix_state(1);
    b.add_arc();
    ASSERT_EQ(b.point_count(), 7);
    EXPECT_EQ(b.arcs(), 2);
    EXPECT_EQ(b.modes.size(), 3u);
    EXPECT_EQ(b.modes.back(), ControlPointMode::aligned);
    // The new handle keeps its length 5 but lines up with the handle before the old last joint.
    float n = std::sqrt(34.0f);
    // The direction from (15, -3) to (20, 0) is (5, 3), of length sqrt(34); scaled to length 5 it
    // gives the offsets 25 / n and 15 / n.
    expect_near(b.vs[4], {20 + 25 / n, 15 / n, 0}, 1e-5f);
    EXPECT_EQ(b.vs[5], (Vector3{35, 0, 0}));
    EXPECT_EQ(b.vs[6], (Vector3{40, 0, 0}));
    EXPECT_FALSE(b.states[0] || b.states[1]);
    EXPECT_TRUE(b.vs0.empty() && b.vs1.empty());
}

TEST(CustomBlockEditing, RemoveArcKeepsAtLeastOne) {
    CustomBlock b;
    b.reset();
    b.fix_state(0);
    b.remove_arc();
    EXPECT_EQ(b.point_count(), 4);
    EXPECT_TRUE(b.states[0]);  // nothing removed, nothing forgotten

    b.add_arc();
    b.fix_state(1);
    // Takes away three points and one mode, and drops the states since their seven points no
    // longer match.
    b.remove_arc();
    EXPECT_EQ(b.point_count(), 4);
    EXPECT_EQ(b.modes.size(), 2u);
    EXPECT_FALSE(b.states[1]);
}

TEST(CustomBlockEditing, OutsideIndexesChangeNothing) {
    CustomBlock b = three_arcs();
    // A full copy, so that both the points and the modes can be compared after the rejected calls.
    auto before = b;
    b.set_point(-1, {1, 1, 1});
    b.set_point(10, {1, 1, 1});
    b.set_point_mode(-4, ControlPointMode::mirrored);
    b.set_point_mode(30, ControlPointMode::mirrored);
    EXPECT_EQ(b.vs, before.vs);
    EXPECT_EQ(b.modes, before.modes);
    EXPECT_EQ(b.get_point(99), Vector3{});
}

TEST(CustomBlockEditing, ValidationRaisesSegments) {
    // The lowest value kept is 2, higher than the single segment that calculate_vertices still
    // accepts.
    for (auto [stored, expected] : {std::pair{-3, 2}, std::pair{1, 2}, std::pair{2, 2}, std::pair{20, 20}}) {
        CustomBlock b;
        b.segments = stored;
        b.validate();
        EXPECT_EQ(b.segments, expected) << stored;
    }
}

}  // namespace
