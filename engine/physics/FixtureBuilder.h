#pragma once
// Turns a collider's geometry into Box2D fixtures on its host body. Every input is checked first (Box2D
// aborts on degenerate shapes): bad geometry is logged with the collider and object, and left out.
#include "engine/physics/B2Convert.h"
#include "engine/physics/ShapeSink.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Collider2D;

class FixtureBuilder : public ShapeSink {
public:
    // `toBody` maps the collider object's space into the host body's.
    FixtureBuilder(const Collider2D& collider, b2Body& host, const Affine2D& toBody, const b2FixtureDef& def,
                   std::vector<b2Fixture*>& out);

    void Circle(Vector2 center, float radius) override;
    void Polygon(std::span<const Vector2> path) override;
    void Polyline(std::span<const Vector2> points) override;

    // For a polyline that only grew at its end, from this point on: the fixtures already in `out` for the
    // pieces before the one holding its old last edge stay, the rest are remade.
    void RegrowFrom(size_t firstNewPoint) { regrowFrom = firstNewPoint; }

    static constexpr float kWeld = 1.5f * b2_linearSlop;  // closer points are one point
    static constexpr size_t kPieceEdges = 16;              // edges per chain piece of an open polyline

private:
    bool Transform(std::span<const Vector2> points, std::vector<Vector2>& into) const;
    void Fail(const std::string& why) const;
    void Add(const b2Shape& shape);
    void KeepFixtures(size_t count);
    void AddLoop(const std::vector<b2Vec2>& points);                          // closed: one chain each way
    void AddOpenPieces(const std::vector<b2Vec2>& points, size_t firstPiece);  // open: from that piece on

    const Collider2D& collider;
    b2Body& host;
    Affine2D toBody;
    b2FixtureDef def;
    std::vector<b2Fixture*>& out;
    std::optional<size_t> regrowFrom;
};

// The world box around a collider's geometry.
class BoundsSink : public ShapeSink {
public:
    explicit BoundsSink(const Affine2D& toWorld) : toWorld(toWorld) {}
    void Circle(Vector2 center, float radius) override;
    void Polygon(std::span<const Vector2> path) override { Polyline(path); }
    void Polyline(std::span<const Vector2> points) override;
    Rect Result() const;

private:
    void Include(Vector2 p);
    Affine2D toWorld;
    Vector2 lo, hi;
    bool any = false;
};

// Whether a world point lies inside a collider's geometry (polylines have no inside).
class PointInsideSink : public ShapeSink {
public:
    PointInsideSink(const Affine2D& toWorld, Vector2 point) : toWorld(toWorld), point(point) {}
    void Circle(Vector2 center, float radius) override;
    void Polygon(std::span<const Vector2> path) override;
    void Polyline(std::span<const Vector2>) override {}
    bool inside = false;

private:
    Affine2D toWorld;
    Vector2 point;
};

float LargestScale(const Affine2D& m);  // how much a circle's radius grows under the map

}  // namespace engine
