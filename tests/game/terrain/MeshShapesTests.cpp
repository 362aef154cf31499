/*
 * Checks how a line of ground points becomes a textured band mesh with a collider. N points give
 * 2N vertices, the upper edge from left to right and then the lower edge from right to left, so
 * vertex 2N-1-i belongs to point i; the fixed indices below rest on that order. The MeshShapes
 * tests work on plain point lists, while the MeshObjects tests build game objects through
 * build_mesh and look at seams, joined neighbours, colliders and bodies.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MeshRenderer.h"
#include "game/terrain/generator/GroundLines.h"
#include "game/terrain/mesh/MeshGenerator.h"
#include "tests/game/terrain/TerrainTestSupport.h"

namespace terrain_test {
namespace {

using engine::Vector2;
using engine::Vector3;
namespace MS = Hillforge2D::MeshShapes;

// Places count points half a unit apart on the curve 2 sin(x / 3), starting at x0. wavy(41)
// therefore ends at x 20, which the collider cases below rely on.
Points wavy(int count, float x0 = 0) {
    Points line;
    for (int i = 0; i < count; ++i) {
        float x = x0 + 0.5f * static_cast<float>(i);
        line.push_back({x, 2 * std::sin(x / 3), 0});
    }
    return line;
}

// Gives twice the signed area in the xy plane, ignoring z. With y up it is negative for a
// clockwise triangle and zero for a collapsed one, so a check for less than zero rejects both
// faults.
float signed_area(Vector3 a, Vector3 b, Vector3 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// 41 points enclose 40 quads of two triangles each: 80 triangles, or 240 indices.
TEST(MeshShapes, FortyOnePointsGiveEightyTwoVerticesAndEightyClockwiseTriangles) {
    Points line = wavy(41);
    for (MeshType type : {MeshType::basic, MeshType::top, MeshType::road}) {
        MeshGenerator g = layer("m", type);
        MeshData data = g.build_data(line, {}, std::nullopt, 0, true);
        ASSERT_EQ(data.vertices.size(), 82u);
        ASSERT_EQ(data.uv.size(), 82u);
        ASSERT_EQ(data.triangles.size(), 240u);
        for (size_t t = 0; t < data.triangles.size(); t += 3) {
            float area = signed_area(data.vertices[data.triangles[t]], data.vertices[data.triangles[t + 1]],
                                     data.vertices[data.triangles[t + 2]]);
            EXPECT_LT(area, 0) << "triangle " << t / 3 << " of type " << int(type);
        }
    }
    // Rightmost quad first.
    std::vector<int> tris = MS::triangles(MS::bottom_block(wavy(3), 1));
    // With three points the upper edge is 0, 1, 2 and the lower one 3, 4, 5, where 3 lies under 2.
    // The right quad gives 3-4-1 and 2-3-1, the left one 4-5-0 and 1-4-0.
    EXPECT_EQ(tris, (std::vector<int>{3, 4, 1, 2, 3, 1, 4, 5, 0, 1, 4, 0}));
}

TEST(MeshShapes, ColliderOutlinesFollowTheBand) {
    Points vs = MS::bottom_block(wavy(41), 1);
    struct Case {
        ColliderType type;
        size_t points;
        Vector2 first, last;
    };
    // The top and center edges run left to right, but edge_bottom keeps the vertex order and
    // starts at the right end. edge_perimeter repeats vertex 0 to close its loop, hence 83 points,
    // while polygon lists the 82 vertices once. The center line lies half the thickness below the
    // top.
    for (Case c : {Case{ColliderType::none, 0, {}, {}},
                   Case{ColliderType::edge_top, 41, vs[0].xy(), vs[40].xy()},
                   Case{ColliderType::edge_center, 41, {0, vs[0].y - 0.5f}, {20, vs[40].y - 0.5f}},
                   Case{ColliderType::edge_bottom, 41, vs[41].xy(), vs[81].xy()},
                   Case{ColliderType::edge_perimeter, 83, vs[0].xy(), vs[0].xy()},
                   Case{ColliderType::polygon, 82, vs[0].xy(), vs[81].xy()}}) {
        std::vector<Vector2> path = MS::collider_points(vs, c.type);
        ASSERT_EQ(path.size(), c.points) << int(c.type);
        if (c.points == 0) continue;
        EXPECT_NEAR(path.front().x, c.first.x, 1e-5f) << int(c.type);
        EXPECT_NEAR(path.front().y, c.first.y, 1e-5f) << int(c.type);
        EXPECT_NEAR(path.back().x, c.last.x, 1e-5f) << int(c.type);
        EXPECT_NEAR(path.back().y, c.last.y, 1e-5f) << int(c.type);
    }
}

TEST(MeshShapes, FlatLineBandsAndRoads) {
    Points flat = get_verts(0, 10, 5, Noise{});
    Points bottom = MS::bottom_block(flat, 1);
    Points road = MS::rope(flat, {}, std::nullopt, true, 1).vertices;
    Points top = MS::top_block(flat, 10, 1);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(bottom[11 - i].y, -1);
        EXPECT_FLOAT_EQ(road[11 - i].y, -1);
        EXPECT_FLOAT_EQ(bottom[11 - i].x, flat[i].x) << "vertex 2N-1-i lies under i";
        EXPECT_FLOAT_EQ(top[i].y, 11);
        EXPECT_FLOAT_EQ(top[11 - i].y, 10);
    }
}

// On this 45 degree slope the downward unit normal is (0.7071, -0.7071), so the vertex under point
// 1 lands at (1.7071, 0.2929). An end without a neighbour has no second direction to average and
// drops by the full thickness instead.
TEST(MeshShapes, RopeKeepsItsThicknessAcrossASlope) {
    Points slope{{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}};
    Points road = MS::rope(slope, {}, std::nullopt, true, 1).vertices;
    float d = std::sqrt(0.5f);
    EXPECT_NEAR(road[6].x, 1 + d, 1e-5f);  // under point 1, along the normal
    EXPECT_NEAR(road[6].y, 1 - d, 1e-5f);
    EXPECT_EQ(road[7], (Vector3{0, -1, 0})) << "an unconnected end goes straight down";
    EXPECT_EQ(road[4], (Vector3{3, 2, 0}));
}

// A tile is 2 units, so u grows by 5 / 2 = 2.5 per point. With true the seam value sits at the
// left end and u counts up from it; with false it sits at the right end, which leaves 0.25 - 5 =
// -4.75 on the left.
TEST(MeshShapes, PathCoordinatesRunAlongTheUpperEdgeFromTheSeam) {
    Points steps{{0, 0, 0}, {3, 4, 0}, {6, 8, 0}};  // of length 5
    Points vs = MS::bottom_block(steps, 1);
    auto right = MS::path_tcs(vs, 0.25f, 2, true);
    auto left = MS::path_tcs(vs, 0.25f, 2, false);
    std::vector<float> right_u{0.25f, 2.75f, 5.25f}, left_u{-4.75f, -2.25f, 0.25f};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(right[i].x, right_u[i]);
        EXPECT_FLOAT_EQ(right[5 - i].x, right_u[i]);
        EXPECT_FLOAT_EQ(right[i].y, 1);
        EXPECT_FLOAT_EQ(right[5 - i].y, 0);
        EXPECT_FLOAT_EQ(left[i].x, left_u[i]);
    }
}

// A band over the ground mapped along the road: its texture follows the slope, from its upper edge (v 1) to
// its lower one (v 0), wherever the band lies; projected, it would slide across the band as the road climbs.
TEST(MeshShapes, TopBandsMappedAlongThePathFollowTheRoad) {
    Points steps{{0, 0, 0}, {3, 4, 0}, {6, 8, 0}};  // of length 5
    MeshGenerator g = layer("top", MeshType::top);
    g.mapping = Mapping::path;
    g.tile_size = 2;
    // The gap puts the lower edge 1 below the road, and the thickness of 1.25 on top of that
    // brings the upper edge to +0.25.
    g.gap = -1;
    g.thickness = 1.25f;
    MeshData data = g.build_data(steps, {}, std::nullopt, 0.25f, true);
    ASSERT_EQ(data.uv.size(), 6u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(data.uv[i].x, 0.25f + 2.5f * float(i));
        EXPECT_FLOAT_EQ(data.uv[5 - i].x, data.uv[i].x);
        EXPECT_FLOAT_EQ(data.uv[i].y, 1);
        EXPECT_FLOAT_EQ(data.uv[5 - i].y, 0);
        EXPECT_FLOAT_EQ(data.vertices[i].y, steps[i].y + 0.25f) << "the band stands a quarter above the road";
    }
}

// World x over the tile size is 123.45 at the left end, and taking off the whole base 123 leaves
// 0.45. The last point uses the same base, 125.45 - 123 = 2.45, so u does not wrap inside a block.
// v is height over 10: 3 above and 2 below.
TEST(MeshShapes, ProjectedCoordinatesAtX1234_5) {
    Points vs = MS::bottom_block(get_verts(0, 20, 4, Noise{}), 1);
    auto uv = MS::projected_tcs(vs, {1234.5f, 3, 0}, 10);
    EXPECT_NEAR(uv[0].x, 0.45f, 1e-4f);  // base 123
    EXPECT_NEAR(uv[4].x, 2.45f, 1e-4f);
    EXPECT_NEAR(uv[0].y, 0.3f, 1e-6f);
    EXPECT_NEAR(uv[5].y, 0.2f, 1e-6f);
}

class MeshObjects : public TerrainTest {};

// Only the fraction of the neighbour's seam is carried over, and it keeps its sign: -3.5 gives
// -0.5, not 0.5. A block built to the right starts from the neighbour's right seam at uv[0]; one
// built to the left starts from its left seam at uv[8], the last of nine upper vertices.
TEST_F(MeshObjects, TextureContinuesFromTheNeighboursSeamFraction) {
    struct Case {
        bool right;
        float seam;
        float expected_start;
    };
    for (Case c : {Case{true, 7.25f, 0.25f}, Case{false, -3.5f, -0.5f}}) {
        auto* fix_object = engine::GameObject::Create("fix");
        Block* fix = fix_object->AddComponent<Block>();
        fix->points = wavy(5);
        auto* fix_mesh = engine::GameObject::Create("road")->AddComponent<GeneratedMesh>();
        (c.right ? fix_mesh->right_seam : fix_mesh->left_seam) = c.seam;
        MeshGenerator g = layer("road", MeshType::road);
        g.tile_size = 4;
        GeneratedMesh* mesh = g.build_mesh(wavy(9, 30), {30, 0, 0}, fix, fix_mesh, c.right);
        const auto& uv = mesh->mesh().uv();
        EXPECT_FLOAT_EQ(c.right ? uv[0].x : uv[8].x, c.expected_start) << c.right;
        EXPECT_FLOAT_EQ(mesh->left_seam, uv[0].x);
        EXPECT_FLOAT_EQ(mesh->right_seam, uv[8].x);
        EXPECT_EQ(mesh->gameObject()->name, "road");
    }
}

TEST_F(MeshObjects, ConnectedRoadClosesTheNeighbourOntoTheNewBlock) {
    MeshGenerator road = layer("road", MeshType::road, ColliderType::edge_bottom);
    road.thickness = 0.5f;
    auto* first = engine::GameObject::Create("b0")->AddComponent<Block>();
    first->points = get_verts(0, 10, 10, Noise(*hills()));
    GeneratedMesh* first_mesh = road.build_mesh(first->points, {}, nullptr, nullptr, true);
    Points before = first_mesh->mesh().vertices();

    Noise noise(*hills());
    struct Case {
        float lift;  // a neighbour that does not meet the line stays as it is
        bool connected;
    };
    // The unconnected case has to come first: joining moves vertices of first_mesh, which would
    // then no longer match before.
    for (Case c : {Case{0.1f, false}, Case{0, true}}) {
        Vector3 o{10, -c.lift, 0};
        Points line = get_verts(10, 10, 10, noise);
        GeneratedMesh* second = road.build_mesh(line, o, first, first_mesh, true);
        const Points& ours = second->mesh().vertices();
        const Points& theirs = first_mesh->mesh().vertices();
        if (!c.connected) {
            EXPECT_EQ(theirs, before);
            EXPECT_EQ(ours[21], (line[0] - Vector3{0, 0.5f, 0}));
            continue;
        }
        // Their last upper and lower vertices now sit on ours, and our lower end is on the normal across the seam.
        EXPECT_EQ(theirs[10], o + ours[0]);
        EXPECT_EQ(theirs[11], o + ours[21]);
        // The seam normal needs a point on each side. points[9] is the neighbour's last point but
        // one, and subtracting o brings it into the new block's local coordinates.
        EXPECT_EQ(ours[21], MS::rope_vertex(line[0], first->points[9] - o, line[1], 0.5f));
        // edge_bottom starts at the right end, so the front of the path is vertex 11, the one that
        // the join moved.
        EXPECT_EQ(first_mesh->collider_path().front(), theirs[11].xy()) << "the neighbour's collider was rebuilt";
    }
}

TEST_F(MeshObjects, EveryColliderButNoneComesWithAKinematicBody) {
    auto material = std::make_shared<engine::PhysicsMaterial2D>();
    for (ColliderType type : {ColliderType::none, ColliderType::edge_top, ColliderType::edge_center,
                              ColliderType::edge_bottom, ColliderType::edge_perimeter, ColliderType::polygon}) {
        MeshGenerator g = layer("ground", MeshType::basic, type);
        g.collider_material = material;
        g.tag = "Ground";
        g.layer = 9;
        GeneratedMesh* mesh = g.build_mesh(wavy(41), {}, nullptr, nullptr, true);
        engine::GameObject* object = mesh->gameObject();
        EXPECT_EQ(object->tag, "Ground");
        EXPECT_EQ(object->layer, 9);
        EXPECT_EQ(object->GetComponent<engine::MeshFilter>()->mesh.get(), &mesh->mesh()) << "shared with the renderer";
        auto* body = object->GetComponent<engine::Rigidbody2D>();
        auto* collider = object->GetComponent<engine::Collider2D>();
        if (type == ColliderType::none) {
            EXPECT_EQ(body, nullptr);
            EXPECT_EQ(collider, nullptr);
            continue;
        }
        ASSERT_NE(body, nullptr) << int(type);
        EXPECT_EQ(body->bodyType, engine::RigidbodyType2D::Kinematic);
        ASSERT_EQ(mesh->_collider.Get(), collider);
        EXPECT_EQ(collider->sharedMaterial, material);
        EXPECT_EQ(dynamic_cast<engine::PolygonCollider2D*>(collider) != nullptr, type == ColliderType::polygon);
        EXPECT_EQ(mesh->collider_path(), MS::collider_points(mesh->mesh().vertices(), type));
        // build_mesh has already made one collider, so a second build that merely added a
        // component would leave two.
        mesh->build_collider();
        EXPECT_EQ(object->GetComponents<engine::Collider2D>().size(), 1u) << "a rebuild replaces the collider";
    }
}

}  // namespace
}  // namespace terrain_test
