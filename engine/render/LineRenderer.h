#pragma once
// A textured band through a list of points, e.g. a drawn road. The material's texture repeats along the
// line (keeping its aspect at the line's width unless tileLength says otherwise) instead of stretching.
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TileGeometry.h"

#include <memory>
#include <vector>

namespace engine {

enum class LineTextureMode { Stretch, Tile };

class LineRenderer : public Renderer {
public:
    std::shared_ptr<Material> material;
    float widthMultiplier = 1;
    Color color = Color::white();
    bool useWorldSpace = true;       // points are world positions; otherwise local to the object
    LineTextureMode textureMode = LineTextureMode::Tile;
    float tileLength = 0;            // world units per repeat; 0: width x the texture's aspect

    int positionCount() const { return int(points.size()); }
    void SetPositionCount(int count);
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions);
    const std::vector<Vector3>& positions() const { return points; }
    // World units along the line that one repeat of the texture covers; 0 when stretched once.
    float EffectiveTileLength() const;

    Rect WorldBounds() const override;
    float Depth() const override;    // the first point's z in world space, else the object's
    void Draw(Painter& painter, const CameraView& view) override;

    static void Fields(FieldTable<LineRenderer>& t);

private:
    void Rebuild() const;
    Affine2D PointsToWorld() const;
    uint64_t PlacementVersion() const;
    std::vector<Vector3> points;
    uint64_t pointsVersion = 1;
    // A cache of the band built from the points (world positions, cut at tile edges).
    mutable Geometry geometry;
    mutable uint64_t builtVersion = 0, builtTransform = ~0ull;
    mutable Color builtColor;
    mutable float builtWidth = -1, builtTile = -1;
    // Bounds come from the points alone (visibility is checked every frame, drawing is not).
    mutable uint64_t boundsVersion = 0, boundsTransform = ~0ull;
    mutable float boundsWidth = -1;
    mutable Rect bounds;
};

}  // namespace engine
