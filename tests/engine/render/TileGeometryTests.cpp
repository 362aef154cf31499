/*
 * Checks how shapes are cut at the edges of repeating texture tiles and how lines become textured
 * bands. SplitQuad and BuildLineBand fill a Geometry, and the tests judge it by area, texture
 * coordinates and index counts, not by an exact list of vertices. The cutting may therefore change
 * its order or add triangles where a test sets just a lower limit.
 */
#include "engine/render/TileGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// Adds up triangle areas without regard to winding. A gap makes the sum too small and an overlap
// too large, so comparing it with the shape's area finds both.
float Area(const Geometry& g) {
    float total = 0;
    for (size_t t = 0; t + 2 < g.indices.size(); t += 3) {
        Vector2 a = g.vertices[size_t(g.indices[t])].position, b = g.vertices[size_t(g.indices[t + 1])].position,
                c = g.vertices[size_t(g.indices[t + 2])].position;
        total += 0.5f * std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    return total;
}

// Both ends are allowed: a piece touches 0 at one tile edge and 1 at the other.
void ExpectUvInUnitSquare(const Geometry& g) {
    for (const Vertex& v : g.vertices) {
        EXPECT_GE(v.uv.x, 0.0f);
        EXPECT_LE(v.uv.x, 1.0f);
        EXPECT_GE(v.uv.y, 0.0f);
        EXPECT_LE(v.uv.y, 1.0f);
    }
}

// A quad over [0, w] x [0, h] whose texture coordinates equal its positions.
Geometry SplitQuad(float x0, float y0, float w, float h) {
    const Vertex quad[4] = {{{x0, y0}, {}, {x0, y0}}, {{x0 + w, y0}, {}, {x0 + w, y0}},
                            {{x0 + w, y0 + h}, {}, {x0 + w, y0 + h}}, {{x0, y0 + h}, {}, {x0, y0 + h}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    Geometry out;
    SplitAtTileEdges(quad, idx, out);
    return out;
}

TEST(TileGeometry, PiecesStayInsideOneTileAndCoverTheShape) {
    struct Case {
        float x0, y0, w, h;
    } cases[] = {{0, 0, 1, 1}, {0, 0, 3, 1}, {-1.25f, 0.5f, 2.5f, 1.75f}, {1234.5f, -3.2f, 0.3f, 0.2f}};
    for (const Case& c : cases) {
        Geometry g = SplitQuad(c.x0, c.y0, c.w, c.h);
        ExpectUvInUnitSquare(g);
        EXPECT_NEAR(Area(g), c.w * c.h, 1e-3f * c.w * c.h) << c.x0 << "," << c.y0;
        // Each piece's texture coordinate is its position's place in its tile (v flipped to rows).
        for (size_t t = 0; t + 2 < g.indices.size(); t += 3) {
            Vector2 centre{}, uv{};
            for (int k = 0; k < 3; ++k) {
                centre += g.vertices[size_t(g.indices[t + size_t(k)])].position / 3.0f;
                uv += g.vertices[size_t(g.indices[t + size_t(k)])].uv / 3.0f;
            }
            // Compared at the triangle's centre, because a corner on a tile edge may rightly have
            // 1 where floor gives 0. A centre at (1.25, 0.25) has u = 0.25 and v = 1 - 0.25 =
            // 0.75.
            EXPECT_NEAR(uv.x, centre.x - std::floor(centre.x), 1e-3f);
            EXPECT_NEAR(uv.y, 1 - (centre.y - std::floor(centre.y)), 1e-3f);
        }
    }
}

TEST(TileGeometry, GeometryInsideOneTileIsNotCut) {
    Geometry g = SplitQuad(2, 5, 1, 1);  // exactly tile (2, 5), edges included
    EXPECT_EQ(g.indices.size(), 6u);
    Geometry three = SplitQuad(0, 0, 3, 1);
    EXPECT_EQ(Area(three), 3.0f);
    // Three tiles of at least two triangles each need 3 * 2 * 3 = 18 indices.
    EXPECT_GE(three.indices.size(), 18u);
}

TEST(LineBand, TilesAlongTheLineKeepingTheirLength) {
    const Vector2 pts[] = {{0, 0}, {2, 0}, {3, 0}};
    Geometry g;
    // Width 0.5 and tile length 1. The bend-free point at x = 2 must not restart or stretch the
    // tiling.
    BuildLineBand(pts, 0.5f, 1.0f, {}, g);
    ExpectUvInUnitSquare(g);
    EXPECT_NEAR(Area(g), 3 * 0.5f, 1e-4f);
    // Three whole tiles: every vertex at x = 1 or 2 starts or ends a tile.
    for (const Vertex& v : g.vertices) {
        if (std::fabs(v.position.x - 1) < 1e-4f || std::fabs(v.position.x - 2) < 1e-4f) {
            EXPECT_TRUE(v.uv.x < 1e-4f || v.uv.x > 1 - 1e-4f);
        }
        EXPECT_LE(std::fabs(v.position.y), 0.25f + 1e-5f);
    }
}

TEST(LineBand, StretchedOnceWithoutTileLength) {
    const Vector2 pts[] = {{0, 0}, {4, 0}};
    Geometry g;
    BuildLineBand(pts, 1, 0, {}, g);
    EXPECT_EQ(g.indices.size(), 6u);
    // A tile length of 0 lays the texture once over the whole line, so u is the fraction
    // travelled: x = 4 gives 1.
    for (const Vertex& v : g.vertices) EXPECT_NEAR(v.uv.x, v.position.x / 4, 1e-5f);
}

TEST(LineBand, CornersAreMitredAndDegenerateInputDrawsNothing) {
    const Vector2 corner[] = {{0, 0}, {1, 0}, {1, 1}};
    Geometry g;
    BuildLineBand(corner, 0.2f, 0, {}, g);
    bool outerCorner = false;
    // The outer sides of the two segments, each half the width 0.2 away from the line, meet at (1
    // + 0.1, 0 - 0.1).
    for (const Vertex& v : g.vertices) outerCorner |= std::fabs(v.position.x - 1.1f) < 1e-4f && std::fabs(v.position.y + 0.1f) < 1e-4f;
    EXPECT_TRUE(outerCorner);

    // Steps of a few micrometres (a finger held still while the view moves) keep the band straight.
    const Vector2 jitter[] = {{0, 0}, {1, 0}, {1.000002f, 0.000001f}, {1.000001f, -0.000002f}, {2, 0}};
    Geometry straight;
    BuildLineBand(jitter, 0.2f, 0, {}, straight);
    // A direction taken from one of the tiny steps would throw the mitre far off; here vertices
    // stay half the width from the axis.
    for (const Vertex& v : straight.vertices) EXPECT_NEAR(std::fabs(v.position.y), 0.1f, 1e-4f);

    Geometry none;
    const Vector2 same[] = {{1, 1}, {1, 1}, {1, 1}};
    BuildLineBand(same, 0.5f, 1, {}, none);
    // Three equal points have no length and a single point has no segment. Both calls write to the
    // same geometry, which has to stay empty.
    BuildLineBand(std::span<const Vector2>(corner, 1), 0.5f, 1, {}, none);
    EXPECT_TRUE(none.vertices.empty());
}

}  // namespace
