/*
 * Turns a list of points into a textured band and hands it to the painter as triangles. Changing
 * points raises pointsVersion; Draw, through Rebuild, and WorldBounds each compare it with a stamp
 * of their own, so bounds can be refreshed without building the band. Both map the points through
 * PointsToWorld, so the cached geometry is in world space and Draw pushes no transform.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the list; cast to size_t without the clamp, -1 would ask for a huge
    // size.
    points.resize(size_t(std::max(count, 0)));
    ++pointsVersion;
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= int(points.size())) {
        Log::Error("LineRenderer.SetPosition: index {} out of 0..{}", index, int(points.size()) - 1);
        return;
    }
    points[size_t(index)] = position;
    ++pointsVersion;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < int(points.size()) ? points[size_t(index)] : Vector3{};
}

void LineRenderer::SetPositions(std::vector<Vector3> positions) {
    points = std::move(positions);
    ++pointsVersion;
}

namespace {
constexpr float kMinTileAspect = 1.0f / 16;
}  // namespace

// With no explicit length, a 256 x 64 texture on a band 0.5 wide gives 0.5 x 4 = 2 units per
// repeat. A missing texture counts as square, and the last floor keeps the result above zero when
// the width is 0.
float LineRenderer::EffectiveTileLength() const {
    if (textureMode == LineTextureMode::Stretch) return 0;
    if (tileLength > 0) return tileLength;
    const Texture* t = material ? material->mainTexture.get() : nullptr;
    float aspect = t && t->height() > 0 ? float(t->width()) / float(t->height()) : 1;
    // A texture far taller than wide would cut the band into thousands of slivers per metre.
    return std::max({widthMultiplier * std::max(aspect, kMinTileAspect), 1e-3f});
}

// Where the points stand in the world, and a stamp that changes when that does.
Affine2D LineRenderer::PointsToWorld() const { return useWorldSpace ? Affine2D{} : transform().localToWorld(); }
// Constant in world space: moving the object then leaves the points where they are and must not
// trigger a rebuild.
uint64_t LineRenderer::PlacementVersion() const { return useWorldSpace ? 0 : transform().version(); }

void LineRenderer::Rebuild() const {
    uint64_t transformVersion = PlacementVersion();
    float tile = EffectiveTileLength();
    // The public fields have no setter to raise a version, so the values last built from are
    // compared directly.
    if (builtVersion == pointsVersion && builtTransform == transformVersion && builtWidth == widthMultiplier &&
        builtTile == tile && builtColor == color)
        return;
    builtVersion = pointsVersion;
    builtTransform = transformVersion;
    builtWidth = widthMultiplier;
    builtTile = tile;
    builtColor = color;
    std::vector<Vector2> world;
    world.reserve(points.size());
    Affine2D m = PointsToWorld();
    for (const Vector3& p : points) world.push_back(m.Apply({p.x, p.y}));
    geometry.Clear();
    Color tint = material ? color * material->color : color;
    BuildLineBand(world, widthMultiplier, tile, Color32::From(tint), geometry);
}

Rect LineRenderer::WorldBounds() const {
    uint64_t transformVersion = PlacementVersion();
    if (boundsVersion == pointsVersion && boundsTransform == transformVersion && boundsWidth == widthMultiplier)
        return bounds;
    boundsVersion = pointsVersion;
    boundsTransform = transformVersion;
    boundsWidth = widthMultiplier;
    Affine2D m = PointsToWorld();
    bounds = BoundsOf(points, [&](const Vector3& p) { return m.Apply({p.x, p.y}); });
    // The band reaches at most twice the width from its points (the mitre limit).
    if (points.size() >= 2 && widthMultiplier > 0) {
        // A width of 0.5 moves each side out by 1, so the box gains 2 in width and height.
        float reach = 2 * widthMultiplier;
        bounds = {bounds.x - reach, bounds.y - reach, bounds.width + 2 * reach, bounds.height + 2 * reach};
    } else {
        // A single point, or a width of 0 or less, gets an empty box rather than one around the
        // points.
        bounds = {};
    }
    return bounds;
}

float LineRenderer::Depth() const {
    if (useWorldSpace && !points.empty()) return points.front().z;
    return transform().position().z;
}

void LineRenderer::Draw(Painter& painter, const CameraView& view) {
    Rebuild();
    if (geometry.indices.empty()) return;
    const Texture* texture = material ? material->mainTexture.get() : nullptr;
    // Raster the texture so one tile's height spans the line's width on screen.
    float raster = texture && texture->height() > 0 ? widthMultiplier * view.pixelsPerUnit / float(texture->height()) : 1;
    painter.Triangles(texture, raster, nullptr, geometry.vertices, geometry.indices);
}

}  // namespace engine
