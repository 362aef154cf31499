/*
 * Carries shapes through an affine map and either makes Box2D fixtures from them or answers a
 * question about them. In the builder, circles, polygons and polylines check their input and then
 * end in Add, which appends to the caller's fixture list in creation order; Polyline counts on
 * that order to tell which fixtures it may keep. The other two sinks make no fixtures: they gather
 * a box or a yes/no over the calls they receive, so a new question needs a fresh sink.
 */
#include "engine/physics/FixtureBuilder.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ConvexDecomposition.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>

namespace engine {
namespace {

// Squared, so distances can be compared without a square root.
constexpr float kWeldSquared = FixtureBuilder::kWeld * FixtureBuilder::kWeld;
constexpr float kMinPieceArea = FixtureBuilder::kWeld * FixtureBuilder::kWeld;  // thinner slivers add nothing

// Drops points too close to an earlier one (Box2D would weld them and may end with a degenerate piece).
bool UsablePiece(std::vector<Vector2>& piece) {
    std::vector<Vector2> kept;
    for (Vector2 p : piece)
        if (std::none_of(kept.begin(), kept.end(), [&](Vector2 q) { return (p - q).SqrMagnitude() <= kWeldSquared; }))
            kept.push_back(p);
    piece.swap(kept);
    // The area is signed, so a clockwise piece would be refused as well as a thin one.
    return piece.size() >= 3 && SignedArea(piece) > kMinPieceArea;
}

}  // namespace

// Takes the longer of (a, c) and (b, d), so a circle stays a circle under uneven scaling: scales 2
// and 3 turn radius 0.5 into 1.5.
float LargestScale(const Affine2D& m) {
    return std::max(std::sqrt(m.a * m.a + m.c * m.c), std::sqrt(m.b * m.b + m.d * m.d));
}

FixtureBuilder::FixtureBuilder(const Collider2D& collider, b2Body& host, const Affine2D& toBody,
                               const b2FixtureDef& def, std::vector<b2Fixture*>& out)
    : collider(collider), host(host), toBody(toBody), def(def), out(out) {}

void FixtureBuilder::Fail(const std::string& why) const {
    Log::Error("{} on '{}': {}; it is left without a shape", collider.TypeName(), collider.name(), why);
}

bool FixtureBuilder::Transform(std::span<const Vector2> points, std::vector<Vector2>& into) const {
    into.clear();
    for (size_t i = 0; i < points.size(); ++i) {
        Vector2 q = toBody.Apply(points[i]);
        // The mapped point is checked too, because finite input can overflow in the map.
        if (!IsFinite(points[i]) || !IsFinite(q)) {
            Fail(fmt::format("point {} is not a finite number", i));
            return false;
        }
        into.push_back(q);
    }
    return true;
}

void FixtureBuilder::Add(const b2Shape& shape) {
    // Box2D clones the shape, so callers may pass one from their stack; def.shape is set anew for
    // the next fixture.
    def.shape = &shape;
    out.push_back(host.CreateFixture(&def));
}

void FixtureBuilder::Circle(Vector2 center, float radius) {
    Vector2 c = toBody.Apply(center);
    float r = radius * LargestScale(toBody);
    if (!IsFinite(center) || !IsFinite(c) || !IsFinite(radius) || !IsFinite(r))
        return Fail("its centre or radius is not a finite number");
    // A negative radius or a map that scales to zero ends here.
    if (!(r > 0)) return Fail(fmt::format("its radius {} is not above 0", r));
    b2CircleShape shape;
    shape.m_p = ToB2(c);
    shape.m_radius = r;
    Add(shape);
}

void FixtureBuilder::Polygon(std::span<const Vector2> path) {
    std::vector<Vector2> points;
    if (!Transform(path, points)) return;
    ConvexDecomposition d = DecomposeConvex(points, b2_maxPolygonVertices, kWeld);
    if (!d.error.empty()) return Fail(d.error);
    for (std::vector<Vector2>& piece : d.pieces) {
        if (!UsablePiece(piece)) continue;
        // The array cannot overflow: the decomposition was given this same limit, and UsablePiece
        // only removes points.
        b2Vec2 v[b2_maxPolygonVertices];
        for (size_t i = 0; i < piece.size(); ++i) v[i] = ToB2(piece[i]);
        b2PolygonShape shape;
        shape.Set(v, int32(piece.size()));
        Add(shape);
    }
}

void FixtureBuilder::KeepFixtures(size_t count) {
    if (out.size() <= count) return;
    // Must come before the loop, since destroying a fixture also destroys its contacts.
    PhysicsWorld::Impl::WakeAround(host);
    for (size_t i = count; i < out.size(); ++i) host.DestroyFixture(out[i]);  // exit notices follow
    out.resize(count);
}

// Box2D chains collide on one side only (the right of their direction), so a polyline is two chains back
// to back, one each way. An open one is cut into pieces of kPieceEdges edges whose ghost points are their
// neighbours' points (so bodies roll over a cut as over any inner point), the ends' ghosts carrying the end
// segments on straight; a line growing at its end then remakes only its last piece or two.
void FixtureBuilder::Polyline(std::span<const Vector2> input) {
    std::vector<Vector2> raw;
    if (!Transform(input, raw)) return;
    std::vector<b2Vec2> v;
    size_t keptBefore = 0;  // welded points among those before regrowFrom
    for (size_t i = 0; i < raw.size(); ++i) {
        // Compares with the last kept point, not the last input point, so a run of tiny steps
        // still yields a point once it has moved far enough.
        if (v.empty() || b2DistanceSquared(v.back(), ToB2(raw[i])) > kWeldSquared) v.push_back(ToB2(raw[i]));
        if (regrowFrom && i + 1 == *regrowFrom) keptBefore = v.size();
    }
    bool closed = raw.size() >= 4 && (raw.front() - raw.back()).SqrMagnitude() <= kWeldSquared;
    // CreateLoop adds the closing edge itself, so the repeated first point has to go.
    if (closed && v.size() > 1 && b2DistanceSquared(v.front(), v.back()) <= kWeldSquared) v.pop_back();
    // With 40 old points the last edge is number 38, and 38 / 16 = 2: pieces 0 and 1 stay, which
    // is four fixtures. With 33 the last edge is 31, so piece 1 is remade although it was full,
    // because its end ghost was only extrapolated.
    size_t firstPiece = regrowFrom && !closed && keptBefore >= 2 ? (keptBefore - 2) / kPieceEdges : 0;
    if (out.size() < 2 * firstPiece) firstPiece = 0;
    KeepFixtures(2 * firstPiece);
    if (v.size() < 2) return Fail("it has fewer than 2 distinct points");
    // A closed line welded down to two points has no loop to make and is built as an open one.
    if (closed && v.size() >= 3) return AddLoop(v);
    AddOpenPieces(v, firstPiece);
}

void FixtureBuilder::AddLoop(const std::vector<b2Vec2>& v) {
    std::vector<b2Vec2> back(v.rbegin(), v.rend());
    b2ChainShape forward, backward;
    forward.CreateLoop(v.data(), int32(v.size()));
    backward.CreateLoop(back.data(), int32(back.size()));
    Add(forward);
    Add(backward);
}

void FixtureBuilder::AddOpenPieces(const std::vector<b2Vec2>& v, size_t firstPiece) {
    // Needs at least two points, which Polyline has checked; with none the subtraction would wrap
    // around.
    const size_t edges = v.size() - 1;
    for (size_t piece = firstPiece; piece * kPieceEdges < edges; ++piece) {
        size_t a = piece * kPieceEdges, b = std::min(a + kPieceEdges, edges);
        // At a free end the ghost mirrors the neighbour: points (0, 0) and (1, 0) give (-1, 0).
        b2Vec2 before = a > 0 ? v[a - 1] : 2.0f * v[0] - v[1];
        b2Vec2 after = b < edges ? v[b + 1] : 2.0f * v[edges] - v[edges - 1];
        // Both end points belong to the piece, hence the + 1: 16 edges take 17 points, and the
        // next piece starts on the last of them.
        std::vector<b2Vec2> ahead(v.begin() + long(a), v.begin() + long(b) + 1), back(ahead.rbegin(), ahead.rend());
        b2ChainShape forward, backward;
        forward.CreateChain(ahead.data(), int32(ahead.size()), before, after);
        // Walking the other way, the ghosts change places.
        backward.CreateChain(back.data(), int32(back.size()), after, before);
        Add(forward);
        Add(backward);
    }
}

void BoundsSink::Include(Vector2 p) {
    if (!IsFinite(p)) return;
    if (!any) lo = hi = p;
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    any = true;
}

void BoundsSink::Circle(Vector2 center, float radius) {
    Vector2 c = toWorld.Apply(center);
    // The absolute value keeps the two corners in order for a negative radius.
    float r = std::fabs(radius) * LargestScale(toWorld);
    Include(c - Vector2{r, r});
    Include(c + Vector2{r, r});
}

void BoundsSink::Polyline(std::span<const Vector2> points) {
    for (Vector2 p : points) Include(toWorld.Apply(p));
}

Rect BoundsSink::Result() const { return any ? Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y} : Rect{}; }

void PointInsideSink::Circle(Vector2 center, float radius) {
    // Uses |= so that a later shape which misses the point does not undo an earlier hit.
    inside |= Vector2::Distance(point, toWorld.Apply(center)) <= radius * LargestScale(toWorld);
}

void PointInsideSink::Polygon(std::span<const Vector2> path) {
    std::vector<Vector2> world;
    for (Vector2 p : path) world.push_back(toWorld.Apply(p));
    inside |= world.size() >= 3 && PointInPolygon(world, point);
}

}  // namespace engine
