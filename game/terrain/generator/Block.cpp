/*
 * Places objects on a block's ground line and finds its meshes by name. place_object turns a 0..1
 * placement into a local x, then takes height and slope from the stored points of a custom block
 * or, for other blocks, from the noise itself.
 */
#include "game/terrain/generator/Block.h"

#include "engine/core/Log.h"
#include "game/terrain/mesh/GeneratedMesh.h"

namespace Hillforge2D {

using engine::Vector3;

// The first match wins, so a later layer of the same name is never found.
GeneratedMesh* Block::get_mesh(std::string_view mesh_name) const {
    for (const auto& mesh : meshes)
        if (mesh && mesh->gameObject()->name == mesh_name) return mesh.Get();
    return nullptr;
}

float Block::left_seam(std::string_view mesh_name) const {
    GeneratedMesh* mesh = get_mesh(mesh_name);
    // 0 also stands for a missing mesh; the caller cannot tell the two cases apart.
    return mesh ? mesh->left_seam : 0.0f;
}

float Block::right_seam(std::string_view mesh_name) const {
    GeneratedMesh* mesh = get_mesh(mesh_name);
    return mesh ? mesh->right_seam : 0.0f;
}

namespace {
// The slope in degrees: from (0, 0) to (2, 2) it is 45.
float segment_angle(Vector3 from, Vector3 to) {
    return TerrainMath::atan2(to.y - from.y, to.x - from.x) * TerrainMath::rad_to_deg;
}
}  // namespace

// A custom block's points are a free shape: find the segment under a and read it.
float Block::custom_height(float a, float placement, float& angle) const {
    int count = static_cast<int>(points.size());
    if (count < 2) {
        angle = 0;
        return count == 1 ? points[0].y : 0.0f;
    }
    if (placement <= 0.0001f) {
        angle = segment_angle(points[0], points[1]);
        return points[0].y;
    }
    if (placement >= 0.9999f) {
        angle = segment_angle(points[count - 2], points[count - 1]);
        return points[count - 1].y;
    }
    // The first guess assumes evenly spaced points, and the loops then walk to the segment
    // spanning a. With x at 0, 1, 2, 10 and placement 0.5, a is 5 and the guess 1, which the walk
    // moves to 2. Heights 4 and 8 there give 4 + 4 * 3 / 8 = 5.5.
    int i = static_cast<int>(static_cast<float>(count - 1) * placement);
    i = engine::Mathf::Clamp(i, 0, count - 2);
    while (i > 0 && a < points[i].x) --i;
    while (i < count - 2 && a > points[i + 1].x) ++i;
    const Vector3& p0 = points[i];
    const Vector3& p1 = points[i + 1];
    angle = segment_angle(p0, p1);
    float span = p1.x - p0.x;
    // A vertical segment has no span to divide by, so its first point gives the height.
    return span == 0 ? p0.y : p0.y + (p1.y - p0.y) * (a - p0.x) / span;
}

float Block::noise_height(float a, float placement, bool align_to_normal, float& angle) const {
    angle = 0;
    if (!noise) return 0;
    bool left_side = index < 0;
    // On the left side the blend runs outward from the right end: index -3 at placement 0.25 gives
    // t 0.75.
    float t = left_side ? 1.0f - placement : placement;
    float coordinate = left_handle + a;
    if (secondary_noise) {
        if (align_to_normal)
            angle = secondary_noise->angle_at(coordinate, t, *noise, left_side ? -width() : width(), 0.01f);
        return secondary_noise->value_at(coordinate, t, *noise);
    }
    if (align_to_normal) angle = noise->angle_at(coordinate, 0.01f);
    return noise->value_at(coordinate);
}

void Block::place_object(float placement, engine::GameObject& obj, bool align_to_normal) {
    // Checked before anything changes, so a rejected object keeps its parent and pose.
    if (placement < 0 || placement > 1) {
        engine::Log::Error("placement cant be less than 0 or larger than 1. placement = {}", placement);
        return;
    }
    engine::Transform& t = obj.transform();
    // Parenting comes first, since the rotation and position set below are relative to the block.
    t.SetParent(&transform(), true);
    float a = width() * placement;
    float angle = 0;
    float height = custom ? custom_height(a, placement, angle) : noise_height(a, placement, align_to_normal, angle);
    if (align_to_normal) t.SetLocalRotation(angle);
    t.SetLocalPosition({a, height, 0});
}

}  // namespace Hillforge2D
