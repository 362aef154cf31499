/*
 * Turns text lines of points into road, earth and a revive line, all as children of this object.
 * Build clears what it made before, has ParsePoints read each entry, passes every good piece to
 * BuildPiece, which calls BuildEarth, and finally gives all pieces to BuildReviveLine. Points stay
 * in this object's local space throughout. A malformed entry is logged and left out while the
 * others are still built.
 */
#include "game/level/LevelGround.h"

#include "engine/assets/AssetFields.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/settings/VelmoraConstants.h"

#include <charconv>

namespace velmora {
namespace {

constexpr float kRoadWidth = 0.5f;
constexpr float kEarthTile = 4;  // world units per repeat of the earth texture
// The road is drawn over the earth, which hides the seam where the two overlap.
constexpr int kEarthOrder = 1, kRoadOrder = 2;

// Strips spaces and tabs only; a line break stays and makes the number after it unreadable. The
// result is a view into the caller's text, not a copy.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Takes one number off the front of s and moves s past it: "30 0, 36 2" gives 30 and leaves " 0,
// 36 2". On failure s loses only its outer blanks.
std::optional<float> Number(std::string_view& s) {
    s = Trim(s);
    float value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc()) return std::nullopt;
    s.remove_prefix(size_t(end - s.data()));
    return value;
}

}  // namespace

void LevelGround::Fields(engine::FieldTable<LevelGround>& t) {
    t.Add("ground", &LevelGround::ground)
        .Add("depth", &LevelGround::depth)
        .Add("roadMaterial", &LevelGround::roadMaterial)
        .Add("earthMaterial", &LevelGround::earthMaterial)
        .Add("roadPhysicsMaterial", &LevelGround::roadPhysicsMaterial);
}

std::optional<std::vector<engine::Vector2>> LevelGround::ParsePoints(std::string_view text, const std::string& where) {
    std::vector<engine::Vector2> points;
    while (!Trim(text).empty()) {
        // x is read before y, since each declarator is complete before the next begins; both calls
        // move the same view forward.
        std::optional<float> x = Number(text), y = Number(text);
        text = Trim(text);
        bool separated = text.empty() || text.front() == ',';
        if (!x || !y || !separated) {
            engine::Log::Error("LevelGround: {} is not a list of 'x y' points separated by commas", where);
            return std::nullopt;
        }
        // Drops the comma. A comma at the very end is accepted, because the loop then finds
        // nothing left to read.
        if (!text.empty()) text.remove_prefix(1);
        points.push_back({*x, *y});
    }
    if (points.size() < 2) {
        engine::Log::Error("LevelGround: {} needs two points at least", where);
        return std::nullopt;
    }
    return points;
}

void LevelGround::Build() {
    std::vector<engine::GameObject*> built;
    // The children are gathered first and destroyed afterwards, as destroying them inside this
    // loop would shift the indexes. The prefix also matches "GroundRevivePoints", so the old
    // revive line goes too; a child added by hand should not have a name starting with "Ground".
    for (int i = 0; i < transform().childCount(); ++i)
        if (engine::GameObject* child = transform().GetChild(i)->gameObject(); child->name.starts_with("Ground")) built.push_back(child);
    for (engine::GameObject* old : built) engine::DestroyImmediate(old);
    std::vector<std::vector<engine::Vector2>> pieces;
    for (size_t i = 0; i < ground.size(); ++i) {
        std::string where = "piece " + std::to_string(i + 1) + " of '" + gameObject()->name + "'";
        if (auto points = ParsePoints(ground[i], where)) pieces.push_back(std::move(*points));
    }
    // Numbers count the good pieces only: if the second of three entries is malformed, the third
    // becomes "Ground2", while log messages keep the entry's own number.
    for (size_t i = 0; i < pieces.size(); ++i) BuildPiece(pieces[i], int(i + 1));
    BuildReviveLine(pieces);
}

void LevelGround::BuildPiece(const std::vector<engine::Vector2>& points, int index) {
    engine::GameObject* piece = engine::GameObject::Create("Ground" + std::to_string(index));
    piece->transform().SetParent(&transform(), false);
    piece->tag = VelmoraConstants::TAG_ROAD;
    piece->layer = engine::Layers::NameToLayer(VelmoraConstants::LAYER_ROAD);
    auto* edge = piece->AddComponent<engine::EdgeCollider2D>();
    edge->SetSharedMaterial(roadPhysicsMaterial);
    edge->SetPoints(points);
    auto* line = piece->AddComponent<engine::LineRenderer>();
    line->material = roadMaterial;
    line->widthMultiplier = kRoadWidth;
    // The points are local, so the drawn road follows the object just as the collider does.
    line->useWorldSpace = false;
    line->sortingOrder = kRoadOrder;
    std::vector<engine::Vector3> top;
    for (engine::Vector2 p : points) top.push_back({p.x, p.y, 0});
    line->SetPositions(std::move(top));
    BuildEarth(*piece, points);
}

// A strip of quads from each stretch of road down to the bottom; the texture repeats across it.
void LevelGround::BuildEarth(engine::GameObject& piece, const std::vector<engine::Vector2>& points) const {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = piece.name + "Earth";
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uvs;
    std::vector<int> triangles;
    for (engine::Vector2 p : points) {
        // The earth starts 0.125 below the road's centre line, inside the road's lower half of
        // 0.25, so no slit shows between them.
        float top = p.y - kRoadWidth * 0.25f;
        // Where the road runs below depth the strip shrinks to no height instead of turning upside
        // down: at y -13 with depth -12, top and bottom are both -13.125.
        float bottom = std::min(depth, top);
        vertices.push_back({p.x, top, 0});
        vertices.push_back({p.x, bottom, 0});
        // Texture coordinates come from position, not from the point's index, so uneven stretches
        // are not distorted and x 8 always falls on repeat 2.
        uvs.push_back({p.x / kEarthTile, top / kEarthTile});
        uvs.push_back({p.x / kEarthTile, bottom / kEarthTile});
    }
    for (int i = 0; i + 1 < int(points.size()); ++i) {
        // Each point added two vertices, top then bottom. For i = 1 the corners are 2, 3, 4 and 5,
        // giving triangles 2 3 4 and 4 3 5.
        int a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
        triangles.insert(triangles.end(), {a, b, c, c, b, d});
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetUVs(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    engine::GameObject* earth = engine::GameObject::Create("Earth");
    earth->transform().SetParent(&piece.transform(), false);
    earth->AddComponent<engine::MeshFilter>()->mesh = mesh;
    auto* renderer = earth->AddComponent<engine::MeshRenderer>();
    renderer->material = earthMaterial;
    renderer->sortingOrder = kEarthOrder;
}

// A revived car is placed on the nearest point of these lines ahead of it.
void LevelGround::BuildReviveLine(const std::vector<std::vector<engine::Vector2>>& pieces) {
    engine::GameObject* revive = engine::GameObject::Create("GroundRevivePoints");
    revive->transform().SetParent(&transform(), false);
    revive->tag = VelmoraConstants::TAG_REVIVE_POINT;
    for (const auto& points : pieces) {
        // A point every few units along the road: a long straight piece must not send the car to its far end.
        std::vector<engine::Vector2> raised;
        for (size_t i = 0; i < points.size(); ++i) {
            const engine::Vector2 p = points[i];
            raised.push_back({p.x, p.y + kReviveHeight});
            // The last point has no next one to read.
            if (i + 1 == points.size()) break;
            const engine::Vector2 next = points[i + 1];
            const int steps = int(engine::Vector2::Distance(p, next) / kReviveSpacing);
            // Starts at 1 because p is already in the list, and stops short of the end because
            // next is added by the following pass.
            for (int k = 1; k < steps; ++k) {
                const float t = float(k) / float(steps);
                raised.push_back({p.x + (next.x - p.x) * t, p.y + (next.y - p.y) * t + kReviveHeight});
            }
        }
        // One collider per piece keeps the gaps open; a single line would run across them.
        auto* edge = revive->AddComponent<engine::EdgeCollider2D>();
        edge->isTrigger = true;
        edge->SetPoints(raised);
    }
}

}  // namespace velmora
