// The stroke itself: line objects, sampling points, ending, splitting and the star trail.
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/pool/Pools.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/drawing/DrawLimitController.h"
#include "game/drawing/LineDrawController.h"

#include <algorithm>

namespace velmora {
namespace {

void PutOnRoad(engine::GameObject& object) {
    object.tag = VelmoraConstants::TAG_ROAD;
    // A negative index from the name lookup becomes layer 0.
    object.layer = std::max(0, engine::Layers::NameToLayer(VelmoraConstants::LAYER_ROAD));
}

// Sums the segment lengths: (0,0), (3,4), (3,6) gives 5 + 2 = 7. Fewer than two points give 0.
float PolylineLength(const std::vector<engine::Vector2>& points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += engine::Vector2::Distance(points[i - 1], points[i]);
    return length;
}

}  // namespace

void LineDrawController::BeginLine() {
    engine::GameObject* line = CreateLineObject();
    lineList.emplace_back(line);
    // With nine lines listed the new one makes ten, so the oldest goes. The new line sits at the
    // back and is not the one removed.
    ApplyLineCountCap();
    // The position is only the last known one; playback ignores it, as BeginLine takes none.
    Record(LineCommandType::Begin, mousePos);
    isMousePressed = true;
    lineRenderer = line->GetComponent<engine::LineRenderer>();
    lineRenderer->SetPositionCount(0);
    pointLineRendererList.clear();
    pointLineColliderList.clear();
    if (isMockup) return;  // a demonstration's road is only drawn
    // The collider waits, inactive and without points, for the stroke's second point.
    engine::GameObject* holder = engine::GameObject::Create("Collider");
    PutOnRoad(*holder);
    holder->transform().SetParent(&line->transform(), false);
    holder->SetActive(false);
    auto* edge = holder->AddComponent<engine::EdgeCollider2D>();
    edge->points.clear();
    edge->sharedMaterial = roadPhysicsMaterial;
    activeCollider = edge;
}

engine::GameObject* LineDrawController::CreateLineObject() {
    engine::GameObject* line = engine::GameObject::Create("Line");
    PutOnRoad(*line);
    // With x and y at 0, the child collider's local points match the world points given to the
    // renderer.
    line->transform().SetPosition({0, 0, LINE_Z});
    auto* renderer = line->AddComponent<engine::LineRenderer>();
    renderer->material = CurrentRoadMaterial();
    renderer->widthMultiplier = width;
    renderer->useWorldSpace = true;
    renderer->textureMode = engine::LineTextureMode::Tile;
    return line;
}

// At most MAX_LINE_COUNT - 1 lines stay once a stroke has begun: the oldest go at once.
void LineDrawController::ApplyLineCountCap() {
    // Dead references must go first, or they would count towards the cap and could be the front
    // entry destroyed below.
    std::erase_if(lineList, [](const engine::Ref<engine::GameObject>& line) { return !line; });
    while (int(lineList.size()) >= MAX_LINE_COUNT) {
        engine::DestroyImmediate(lineList.front().Get());
        lineList.erase(lineList.begin());
    }
}

void LineDrawController::DrawingLine(engine::Vector3 position, bool convertToWorldPos) {
    if (convertToWorldPos) {
        engine::Camera* camera = MainCamera();
        if (!camera) return;
        engine::Vector3 world = camera->ScreenToWorldPoint(position);
        // Live input comes in as screen pixels; playback and split pieces pass world positions and
        // skip this conversion.
        position = {world.x, world.y, 0};
    }
    mousePos = position;
    engine::LineRenderer* renderer = lineRenderer.Get();
    if (!renderer) {
        engine::Log::Error("LineRenderer is null");
        return;
    }
    engine::Vector2 point{position.x, position.y};
    // The whole stroke is searched, not just its last point, so coming back to an earlier sample
    // adds nothing either.
    if (std::find(pointLineColliderList.begin(), pointLineColliderList.end(), point) != pointLineColliderList.end())
        return;  // a finger held still: not even recorded
    Record(LineCommandType::Move, position);
    // Applied after recording, because playback runs through this line too and would otherwise
    // shift the point twice. A touch at (10, 2) is recorded as such but stored as (9.25, 1.75).
    // Holding still for a second frame therefore still adds (10, 2), and only the third frame
    // counts as a repeat.
    if (pointLineColliderList.empty()) point += {FIRST_POINT_OFFSET_X, FIRST_POINT_OFFSET_Y};
    pointLineRendererList.push_back({point.x, point.y, LINE_Z});
    pointLineColliderList.push_back(point);
    renderer->SetPositionCount(PointCount());
    renderer->SetPosition(PointCount() - 1, pointLineRendererList.back());
    // An edge needs two points, so a one-point stroke keeps its collider inactive.
    if (PointCount() >= 2 && !isMockup) UpdateCollider();
    SpawnStar(pointLineRendererList.back());
}

void LineDrawController::UpdateCollider() {
    engine::EdgeCollider2D* edge = activeCollider.Get();
    if (!edge) {
        engine::GameObject* holder = engine::GameObject::Create("Collider");
        PutOnRoad(*holder);
        holder->transform().SetParent(&lineRenderer->transform(), false);
        edge = holder->AddComponent<engine::EdgeCollider2D>();
        edge->SetSharedMaterial(roadPhysicsMaterial);
        activeCollider = edge;
    }
    edge->SetPoints(pointLineColliderList);
    edge->gameObject()->SetActive(true);
}

// Can be called again with no stroke open: it then records and charges nothing. The point lists
// are left filled, which ContinueFromLastPoint relies on after a split.
void LineDrawController::EndLine() {
    engine::EdgeCollider2D* edge = activeCollider.Get();
    if (isMousePressed || edge) Record(LineCommandType::End, mousePos);
    isMousePressed = false;
    if (!edge) return;
    float length = PolylineLength(edge->points);
    totalDrawDistance += length;
    if (DrawLimitController* limit = GetDrawLimitController()) limit->LineDrawInput(length);
    // Letting go of the collider keeps a later call from charging the same length twice; the road
    // itself stays.
    activeCollider.Reset();
}

void LineDrawController::SplitLine() {
    EndLine();
    ContinueFromLastPoint();
}

// A long stroke goes on as a new line from where the full one stopped.
void LineDrawController::ContinueFromLastPoint() {
    if (pointLineColliderList.empty()) return;
    // Copied by value, since BeginLine clears the list. The new piece gets the first-point offset
    // again, so after (10, 2) it starts at (9.25, 1.75) and overlaps the old one.
    engine::Vector2 last = pointLineColliderList.back();
    BeginLine();
    DrawingLine({last.x, last.y, 0}, false);
    ShowMultipleDrawHintOnce();
}

void LineDrawController::SpawnStar(engine::Vector3 point) {
    if (isMockup) return;
    double now = engine::Time::realtimeSinceStartup();
    // At most one star per tenth of a real second; the initial -1 lets the first one through.
    if (lastParticleTime >= 0 && now - lastParticleTime <= 0.1) return;
    engine::Pools& pools = engine::Pools::Get();
    if (!pools.Find(VelmoraConstants::POOL_LINEDRAW_STAR)) return;  // a scene without stars
    engine::GameObject* star = pools.Spawn(VelmoraConstants::POOL_LINEDRAW_STAR, nullptr, {point.x, point.y, 3});
    if (!star) return;
    star->transform().SetLocalScale({1, 1, 1});
    if (auto* particles = star->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
    StartRoutine(ReturnStarLater(star));
    lastParticleTime = now;
}

engine::Routine LineDrawController::ReturnStarLater(engine::Ref<engine::GameObject> star) {
    co_await engine::Wait::Seconds(0.75f);
    // The star may have been destroyed during the wait, so the reference is tested before it goes
    // back to the pool.
    if (star) engine::Pools::Get().Despawn(star.Get());
}

}  // namespace velmora
