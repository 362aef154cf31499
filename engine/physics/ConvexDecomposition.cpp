/*
 * Splits a simple polygon into convex pieces of limited vertex count. DecomposeConvex welds close
 * points, drops straight corners and turns the path counter-clockwise, an order the later steps
 * rely on. A path that is already convex and small enough is returned as it is; otherwise
 * Triangulate cuts it into triangles and PieceMerger joins neighbours again. Triangles and pieces
 * are index lists into the cleaned points, turned into coordinates at the end. Failures are
 * reported through the result's error text.
 */
#include "engine/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace engine {
namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// The turn at `cur` is counted as straight when it is within about a micro-radian.
bool Straight(Vector2 prev, Vector2 cur, Vector2 next) {
    Vector2 a = cur - prev, b = next - cur;
    // The cross product grows with both lengths, so scaling the limit by them makes this a test of
    // angle, not of size.
    return std::fabs(Cross(a, b)) <= 1e-6f * a.Magnitude() * b.Magnitude();
}

std::vector<Vector2> Weld(std::span<const Vector2> path, float weld) {
    // Each point is compared with the last one kept, not with its direct predecessor. With weld
    // 0.01, x values 0, 0.006 and 0.012 keep 0 and 0.012. The end is then trimmed against the
    // start, since the path is closed.
    std::vector<Vector2> out;
    for (Vector2 p : path)
        if (out.empty() || Vector2::Distance(p, out.back()) > weld) out.push_back(p);
    while (out.size() > 1 && Vector2::Distance(out.front(), out.back()) <= weld) out.pop_back();
    return out;
}

void DropStraightVertices(std::vector<Vector2>& out) {
    // Removing a vertex changes the turn at its neighbours, so passes repeat until one removes
    // nothing.
    for (bool changed = true; changed && out.size() >= 3;) {
        changed = false;
        for (size_t i = 0; i < out.size() && out.size() >= 3; ++i) {
            size_t n = out.size();
            if (Straight(out[(i + n - 1) % n], out[i], out[(i + 1) % n])) {
                out.erase(out.begin() + long(i));
                changed = true;
            }
        }
    }
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Expects a counter-clockwise triangle; points on its border count as inside.
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// Ear clipping of a counter-clockwise polygon; false when no ear can be found (the path crosses itself).
bool Triangulate(const std::vector<Vector2>& p, std::vector<std::vector<int>>& triangles) {
    // The remaining polygon is a ring of indices linked by prev and next, so cutting an ear
    // changes two links and moves no points.
    int n = int(p.size());
    std::vector<int> prev(static_cast<size_t>(n)), next(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        prev[size_t(i)] = (i + n - 1) % n;
        next[size_t(i)] = (i + 1) % n;
    }
    auto isEar = [&](int i) {
        int a = prev[size_t(i)], c = next[size_t(i)];
        // A corner that turns right or runs straight cannot be an ear.
        if (Cross(p[size_t(i)] - p[size_t(a)], p[size_t(c)] - p[size_t(i)]) <= 0) return false;
        for (int j = next[size_t(c)]; j != a; j = next[size_t(j)]) {
            Vector2 q = p[size_t(j)];
            // Points that coincide with a corner of the candidate do not block it, even under
            // another index.
            if (q == p[size_t(a)] || q == p[size_t(i)] || q == p[size_t(c)]) continue;
            if (InTriangle(q, p[size_t(a)], p[size_t(i)], p[size_t(c)])) return false;
        }
        return true;
    };
    int remaining = n, cursor = 0, misses = 0;
    while (remaining > 3) {
        if (isEar(cursor)) {
            int a = prev[size_t(cursor)], c = next[size_t(cursor)];
            triangles.push_back({a, cursor, c});
            next[size_t(a)] = c;
            prev[size_t(c)] = a;
            --remaining;
            misses = 0;
            // Cutting the ear changed the corner at a, so the search resumes there.
            cursor = a;
        } else {
            // Misses are reset by each cut, so more misses than remaining corners means a full
            // round found no ear.
            if (++misses > remaining) return false;
            cursor = next[size_t(cursor)];
        }
    }
    // Each cut removes one corner and the last three form a triangle, so 6 points give 4
    // triangles.
    triangles.push_back({prev[size_t(cursor)], cursor, next[size_t(cursor)]});
    return true;
}

// The key keeps direction: 3 to 5 differs from 5 to 3. Two counter-clockwise neighbours hold their
// shared edge in opposite directions, which is how one finds the other.
uint64_t EdgeKey(int a, int b) { return (uint64_t(uint32_t(a)) << 32) | uint32_t(b); }

// Hertel-Mehlhorn: removes diagonals whose two sides together still make a convex piece.
class PieceMerger {
public:
    PieceMerger(const std::vector<Vector2>& points, std::vector<std::vector<int>> triangles, int maxVertices)
        : p(points), pieces(std::move(triangles)), alive(pieces.size(), true), maxVertices(maxVertices) {
        for (size_t i = 0; i < pieces.size(); ++i) Register(int(i));
    }

    std::vector<std::vector<int>> Run() {
        for (bool merged = true; merged;) {
            merged = false;
            for (size_t i = 0; i < pieces.size(); ++i)
                while (alive[i] && TryMergeOnce(int(i))) merged = true;
        }
        std::vector<std::vector<int>> out;
        for (size_t i = 0; i < pieces.size(); ++i)
            if (alive[i]) out.push_back(pieces[i]);
        return out;
    }

private:
    void Register(int id) {
        const auto& v = pieces[size_t(id)];
        for (size_t k = 0; k < v.size(); ++k) owner[EdgeKey(v[k], v[(k + 1) % v.size()])] = id;
    }
    void Unregister(int id) {
        const auto& v = pieces[size_t(id)];
        for (size_t k = 0; k < v.size(); ++k) owner.erase(EdgeKey(v[k], v[(k + 1) % v.size()]));
    }
    bool ConvexAt(const std::vector<int>& poly, size_t k) const {
        size_t n = poly.size();
        Vector2 a = p[size_t(poly[(k + n - 1) % n])], b = p[size_t(poly[k])], c = p[size_t(poly[(k + 1) % n])];
        // The small negative allowance lets nearly straight corners pass despite rounding.
        return Cross(b - a, c - b) >= -1e-6f * (b - a).Magnitude() * (c - b).Magnitude();
    }
    bool TryMergeOnce(int i) {
        const auto& pi = pieces[size_t(i)];
        for (size_t k = 0; k < pi.size(); ++k) {
            int a = pi[k], b = pi[(k + 1) % pi.size()];
            auto it = owner.find(EdgeKey(b, a));
            if (it == owner.end() || it->second == i) continue;
            int j = it->second;
            const auto& pj = pieces[size_t(j)];
            // The two shared vertices are counted once: two triangles give 3 + 3 - 2 = 4.
            if (int(pi.size() + pj.size()) - 2 > maxVertices) continue;
            // Walk i from b round to a, then j's vertices strictly between a and b.
            std::vector<int> merged;
            // For pi {0, 1, 2} and pj {0, 2, 3}, the shared edge has a = 2 and b = 0. This loop
            // yields 0, 1, 2 and the next adds 3.
            for (size_t s = 0; s < pi.size(); ++s) merged.push_back(pi[(k + 1 + s) % pi.size()]);
            size_t at = size_t(std::find(pj.begin(), pj.end(), a) - pj.begin());
            for (size_t s = 1; s + 1 < pj.size(); ++s) merged.push_back(pj[(at + s) % pj.size()]);
            size_t ia = pi.size() - 1;  // merged[0] is b, merged[ia] is a
            // Only the corners at b and a change; the others come unchanged from pieces that were
            // already convex.
            if (!ConvexAt(merged, 0) || !ConvexAt(merged, ia)) continue;
            // Both pieces leave the edge map before the merged one enters, so the removed diagonal
            // has no owner left.
            Unregister(i);
            Unregister(j);
            pieces[size_t(i)] = std::move(merged);
            alive[size_t(j)] = false;
            Register(i);
            // Returns at once because pi refers to the vector just replaced.
            return true;
        }
        return false;
    }

    const std::vector<Vector2>& p;
    // Must stay declared before alive, whose initial size is taken from it.
    std::vector<std::vector<int>> pieces;
    std::vector<bool> alive;
    std::unordered_map<uint64_t, int> owner;  // directed edge -> piece holding it
    int maxVertices;
};

}  // namespace

float SignedArea(std::span<const Vector2> path) {
    // Positive for counter-clockwise paths. The unit square from the origin sums 0 + 1 + 1 + 0 =
    // 2, giving area 1.
    double sum = 0;
    for (size_t i = 0, n = path.size(); i < n; ++i) sum += double(Cross(path[i], path[(i + 1) % n]));
    return float(sum / 2);
}

bool IsConvex(std::span<const Vector2> ccw) {
    size_t n = ccw.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 a = ccw[(i + n - 1) % n], b = ccw[i], c = ccw[(i + 1) % n];
        if (Cross(b - a, c - b) < -1e-6f * (b - a).Magnitude() * (c - b).Magnitude()) return false;
    }
    return n >= 3;
}

bool PointInPolygon(std::span<const Vector2> path, Vector2 q) {
    bool inside = false;
    for (size_t i = 0, n = path.size(), j = n - 1; i < n; j = i++) {
        Vector2 a = path[i], b = path[j];
        // Counts the edges crossed by a ray from q towards +x; an odd count means inside. The
        // unequal y comparison skips horizontal edges, so the division never has a zero divisor
        // there, and a vertex at q's height is not counted twice when the path passes through it.
        if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

ConvexDecomposition DecomposeConvex(std::span<const Vector2> path, int maxVertices, float weld) {
    ConvexDecomposition result;
    std::vector<Vector2> p = Weld(path, weld);
    if (p.size() < 3) {
        result.error = "it has fewer than 3 distinct points";
        return result;
    }
    float area = SignedArea(p);
    DropStraightVertices(p);
    // Areas below a square of side weld are refused: weld 0.01 sets the limit at 0.0001.
    if (p.size() < 3 || std::fabs(area) < weld * weld) {
        result.error = "it has no area";
        return result;
    }
    if (area < 0) std::reverse(p.begin(), p.end());
    if (int(p.size()) <= maxVertices && IsConvex(p)) {
        result.pieces.push_back(std::move(p));
        return result;
    }
    std::vector<std::vector<int>> triangles;
    if (!Triangulate(p, triangles)) {
        result.error = "the path crosses itself";
        return result;
    }
    // Run returns a vector of its own, so the loop does not depend on the temporary merger.
    for (const auto& piece : PieceMerger(p, std::move(triangles), maxVertices).Run()) {
        std::vector<Vector2>& out = result.pieces.emplace_back();
        for (int i : piece) out.push_back(p[size_t(i)]);
    }
    return result;
}

}  // namespace engine
