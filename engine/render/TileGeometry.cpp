#include "engine/render/TileGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
using Poly = std::vector<Vertex>;

Color32 LerpColor(Color32 a, Color32 b, float t) {
    auto l = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(float(x) + (float(y) - float(x)) * t)); };
    return {l(a.r, b.r), l(a.g, b.g), l(a.b, b.b), l(a.a, b.a)};
}

Vertex Lerp(const Vertex& a, const Vertex& b, float t) {
    return {Vector2::Lerp(a.position, b.position, t), LerpColor(a.color, b.color, t), Vector2::Lerp(a.uv, b.uv, t)};
}

// Keeps the part of the polygon where sign * (coord - edge) >= 0; axis 0 is u, 1 is v.
void ClipHalf(const Poly& in, int axis, float edge, float sign, Poly& out) {
    out.clear();
    auto f = [&](const Vertex& v) { return sign * ((axis == 0 ? v.uv.x : v.uv.y) - edge); };
    for (size_t i = 0; i < in.size(); ++i) {
        const Vertex& a = in[i];
        const Vertex& b = in[(i + 1) % in.size()];
        float fa = f(a), fb = f(b);
        if (fa >= 0) out.push_back(a);
        if ((fa >= 0) != (fb >= 0)) out.push_back(Lerp(a, b, fa / (fa - fb)));
    }
}

float Area(const Poly& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2& u = p[i].position;
        const Vector2& w = p[(i + 1) % p.size()].position;
        a += u.x * w.y - w.x * u.y;
    }
    return 0.5f * std::fabs(a);
}

// Emits a convex piece lying in tile (i, j) as a fan, coordinates shifted into the tile.
void EmitPiece(const Poly& p, float i, float j, Geometry& out) {
    if (p.size() < 3 || Area(p) < 1e-10f) return;
    int base = int(out.vertices.size());
    for (const Vertex& v : p) {
        Vector2 uv{Mathf::Clamp01(v.uv.x - i), Mathf::Clamp01(1.0f - (v.uv.y - j))};
        out.vertices.push_back({v.position, v.color, uv});
    }
    for (int k = 1; k + 1 < int(p.size()); ++k) {
        out.indices.push_back(base);
        out.indices.push_back(base + k);
        out.indices.push_back(base + k + 1);
    }
}

void Range(const Poly& p, int axis, float& lo, float& hi) {
    lo = hi = axis == 0 ? p[0].uv.x : p[0].uv.y;
    for (const Vertex& v : p) {
        float c = axis == 0 ? v.uv.x : v.uv.y;
        lo = std::min(lo, c);
        hi = std::max(hi, c);
    }
}

// The tiles a coordinate range touches: [first, last]; a range ending on a tile edge stays in the tile below.
void Tiles(float lo, float hi, float& first, float& last) {
    first = std::floor(lo);
    last = std::max(first, std::ceil(hi) - 1);
}

// More tiles than this under one triangle is no texture anyone sees: it is stretched once over the
// triangle instead. (Past 2^24 a float tile counter would not even advance.)
constexpr double kMaxTilesPerTriangle = 4096;
// Tile indices stay where a float still counts in whole steps (and a tile's coordinates keep a fraction).
constexpr float kMaxTileIndex = 1 << 22;

// The triangle with its texture spread once over it, for triangles too large (or not finite) to tile.
void EmitStretched(const Poly& tri, float u0, float u1, float v0, float v1, Geometry& out) {
    Poly stretched = tri;
    auto unit = [](float c, float lo, float hi) { return hi > lo && std::isfinite(hi - lo) ? (c - lo) / (hi - lo) : 0.0f; };
    for (Vertex& v : stretched) v.uv = {unit(v.uv.x, u0, u1), unit(v.uv.y, v0, v1)};
    EmitPiece(stretched, 0, 0, out);
}

void SplitTriangle(const Vertex& a, const Vertex& b, const Vertex& c, Geometry& out) {
    Poly tri{a, b, c}, column, tmp, cell;
    float u0, u1, v0, v1, iFirst, iLast;
    Range(tri, 0, u0, u1);
    Range(tri, 1, v0, v1);
    for (const Vertex& v : tri)
        if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y)) return;
    const float far = std::max({std::fabs(u0), std::fabs(u1), std::fabs(v0), std::fabs(v1)});
    if (!(far < kMaxTileIndex) || (double(u1) - double(u0) + 1) * (double(v1) - double(v0) + 1) > kMaxTilesPerTriangle)
        return EmitStretched(tri, u0, u1, v0, v1, out);
    Tiles(u0, u1, iFirst, iLast);
    for (float i = iFirst; i <= iLast; ++i) {
        if (iFirst == iLast) column = tri;
        else {
            ClipHalf(tri, 0, i, 1, tmp);
            ClipHalf(tmp, 0, i + 1, -1, column);
        }
        if (column.size() < 3) continue;
        Range(column, 1, v0, v1);
        float jFirst, jLast;
        Tiles(v0, v1, jFirst, jLast);
        for (float j = jFirst; j <= jLast; ++j) {
            if (jFirst == jLast) cell = column;
            else {
                ClipHalf(column, 1, j, 1, tmp);
                ClipHalf(tmp, 1, j + 1, -1, cell);
            }
            EmitPiece(cell, i, j, out);
        }
    }
}
}  // namespace

void SplitAtTileEdges(std::span<const Vertex> vertices, std::span<const int> indices, Geometry& out) {
    int n = int(vertices.size());
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        int a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        SplitTriangle(vertices[size_t(a)], vertices[size_t(b)], vertices[size_t(c)], out);
    }
}

void BuildLineBand(std::span<const Vector2> input, float width, float tileLength, Color32 color, Geometry& out) {
    if (width <= 0) return;
    // A step much shorter than the width has no direction worth mitring (a finger held still while the
    // view moves leaves such steps): it joins the point before, and the last point still ends the line.
    const float minStep = width * 0.05f;
    std::vector<Vector2> pts;
    for (Vector2 p : input)
        if (pts.empty() || Vector2::Distance(p, pts.back()) > minStep) pts.push_back(p);
    if (pts.size() < 2) return;
    if (Vector2::Distance(input.back(), pts[pts.size() - 2]) > minStep) pts.back() = input.back();
    size_t n = pts.size();
    std::vector<Vector2> normals(n - 1);
    std::vector<float> along(n, 0);
    for (size_t k = 0; k + 1 < n; ++k) {
        Vector2 d = (pts[k + 1] - pts[k]).Normalized();
        normals[k] = {-d.y, d.x};
        along[k + 1] = along[k] + Vector2::Distance(pts[k], pts[k + 1]);
    }
    float half = width * 0.5f;
    float unitsPerTile = tileLength > 0 ? tileLength : std::max(along.back(), 1e-6f);
    std::vector<Vertex> band;
    std::vector<int> quads;
    for (size_t i = 0; i < n; ++i) {
        Vector2 offset;
        if (i == 0) offset = normals[0] * half;
        else if (i == n - 1) offset = normals[n - 2] * half;
        else {
            Vector2 m = (normals[i - 1] + normals[i]).Normalized();
            float cosine = Vector2::Dot(m, normals[i]);
            if (m.SqrMagnitude() < 0.5f || cosine < 1e-3f) m = normals[i], cosine = 1;
            offset = m * std::min(half / cosine, width * 2);
        }
        float u = along[i] / unitsPerTile;
        band.push_back({pts[i] + offset, color, {u, 1}});
        band.push_back({pts[i] - offset, color, {u, 0}});
    }
    for (int k = 0; k + 1 < int(n); ++k) {
        int l0 = 2 * k, r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
        quads.insert(quads.end(), {l0, r0, r1, l0, r1, l1});
    }
    SplitAtTileEdges(band, quads, out);
}

}  // namespace engine
