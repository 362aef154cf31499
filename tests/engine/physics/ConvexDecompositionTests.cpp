/*
 * Checks the cutting of polygons into convex pieces on their own, without an engine or a physics
 * world. Small generators make awkward outlines, and one parameterised test puts each of them
 * through the same checks on size, convexity, direction, area and coverage. Two plain tests pin
 * down how many pieces come out of convex paths and which reason is given for paths that cannot be
 * used. A result carries either pieces or an error text, so the error is looked at before the
 * pieces count.
 */
#include "engine/physics/ConvexDecomposition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using engine::Vector2;

// Runs counter-clockwise: along the bottom to the right, then back over the teeth from right to
// left. Each tooth adds three points, for t = 9 (20, 1), (19.5, 3) and (19, 1), so ten teeth make
// 2 + 30 + 1 = 33 points.
std::vector<Vector2> Comb(int teeth) {  // a base with teeth: many reflex corners
    std::vector<Vector2> p{{0, 0}, {float(2 * teeth), 0}};
    for (int t = teeth - 1; t >= 0; --t) {
        float x = float(2 * t);
        p.insert(p.end(), {{x + 2, 1}, {x + 1.5f, 3}, {x + 1, 1}});
    }
    p.push_back({0, 1});
    return p;
}

// Tips at radius 3 alternate with inner corners at radius 1. Seven arms give 14 points, of which
// the 7 inner ones are reflex.
std::vector<Vector2> Star(int arms) {
    std::vector<Vector2> p;
    for (int i = 0; i < 2 * arms; ++i) {
        float a = engine::Mathf::PI * float(i) / float(arms);
        float r = i % 2 ? 1.0f : 3.0f;
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

std::vector<Vector2> Circle(int n) {
    std::vector<Vector2> p;
    for (int i = 0; i < n; ++i) p.push_back({std::cos(6.2831853f * float(i) / float(n)), std::sin(6.2831853f * float(i) / float(n))});
    return p;
}

// Upper edge to the right, lower edge back to the left: clockwise as built. Reversing it gives the
// same area in the other direction, and the pieces must come out counter-clockwise for both.
std::vector<Vector2> TerrainBand(bool clockwise) {
    std::vector<Vector2> band;
    for (int i = 0; i <= 40; ++i) band.push_back({float(i), 2 * std::sin(float(i) * 0.6f) + std::sin(float(i) * 1.7f)});
    for (int k = 40; k >= 0; --k) band.push_back(band[size_t(k)] - Vector2{0, 1});
    if (!clockwise) std::reverse(band.begin(), band.end());
    return band;
}

struct Shape {
    // Becomes part of the test's name in GoogleTest, so it must be unique and made of letters,
    // digits or underscores.
    std::string name;
    std::vector<Vector2> path;
};

class Decomposes : public ::testing::TestWithParam<Shape> {};

TEST_P(Decomposes, IntoConvexPiecesThatCoverThePolygonExactly) {
    const std::vector<Vector2>& path = GetParam().path;
    engine::ConvexDecomposition d = engine::DecomposeConvex(path, 8, 0.0075f);
    ASSERT_TRUE(d.error.empty()) << d.error;
    float pieceArea = 0;
    for (const auto& piece : d.pieces) {
        EXPECT_LE(piece.size(), 8u);
        EXPECT_TRUE(engine::IsConvex(piece));
        EXPECT_GT(engine::SignedArea(piece), 0) << "pieces run counter-clockwise";
        pieceArea += engine::SignedArea(piece);
    }
    // Pieces are counter-clockwise and count as positive, while the path may run either way, hence
    // the fabs. Equal area alone is not enough, as an overlap could hide a gap of the same size,
    // so the grid below checks single points.
    EXPECT_NEAR(pieceArea, std::fabs(engine::SignedArea(path)), 1e-3f * pieceArea);
    // Points off any edge lie in the polygon exactly when they lie in a piece.
    float lo = 1e9f, hi = -1e9f;
    for (Vector2 p : path) lo = std::min({lo, p.x, p.y}), hi = std::max({hi, p.x, p.y});
    // The odd starting offsets and the uneven division into 37 and 41 steps keep the samples away
    // from edges that lie on round coordinates.
    for (float x = lo + 0.0137f; x < hi; x += (hi - lo) / 37) {
        for (float y = lo + 0.0291f; y < hi; y += (hi - lo) / 41) {
            int inPieces = 0;
            // Counts pieces rather than stopping at the first hit: 0 inside the polygon is a gap
            // and 2 is an overlap, and both fail.
            for (const auto& piece : d.pieces) inPieces += engine::PointInPolygon(piece, {x, y});
            EXPECT_EQ(inPieces, engine::PointInPolygon(path, {x, y}) ? 1 : 0) << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Decomposes,
                         ::testing::Values(Shape{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
                                           Shape{"UShape", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
                                           Shape{"Comb", Comb(10)}, Shape{"Star", Star(7)}, Shape{"TwelveSided", Circle(12)},
                                           Shape{"TerrainBand", TerrainBand(true)},
                                           Shape{"TerrainBandCounterClockwise", TerrainBand(false)}),
                         [](const auto& info) { return info.param.name; });

TEST(ConvexDecomposition, ConvexPathsStayWholeAndBigOnesAreSplit) {
    EXPECT_EQ(engine::DecomposeConvex(Circle(8), 8, 0.0075f).pieces.size(), 1u);
    // One cut gives both halves its two end points: 12 + 2 = 14 points, which fit into two pieces
    // of at most 8.
    EXPECT_EQ(engine::DecomposeConvex(Circle(12), 8, 0.0075f).pieces.size(), 2u);
    // (1, 0) and (1, 2) lie in the middle of straight sides and are dropped, which leaves the 4
    // corners.
    std::vector<Vector2> withStraightPoints{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 2}, {0, 2}};
    ASSERT_EQ(engine::DecomposeConvex(withStraightPoints, 8, 0.0075f).pieces.size(), 1u);
    EXPECT_EQ(engine::DecomposeConvex(withStraightPoints, 8, 0.0075f).pieces[0].size(), 4u);
}

TEST(ConvexDecomposition, DegeneratePathsAreRefusedWithAReason) {
    EXPECT_EQ(engine::DecomposeConvex(std::vector<Vector2>{{0, 0}, {1, 0}}, 8, 0.0075f).error,
              "it has fewer than 3 distinct points");
    // Three distinct points pass the count, so the reason given is the missing area.
    EXPECT_EQ(engine::DecomposeConvex(std::vector<Vector2>{{0, 0}, {1, 0}, {2, 0}}, 8, 0.0075f).error, "it has no area");
    EXPECT_EQ(engine::DecomposeConvex(std::vector<Vector2>{{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 8, 0.0075f).error,
              "it has no area");  // a bow tie: its halves cancel
}

}  // namespace
