#pragma once
// Contact notices. Box2D reports touches per pair of fixtures while it steps; they are counted per pair of
// colliders, so a collider made of several pieces enters once, and buffered. After the step they go to
// the components of each collider's object and of its body's object (when that is another object).
#include "engine/core/ObjectId.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collision2D.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Collider2D;

class ContactEvents : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
public:
    explicit ContactEvents(const std::array<uint32_t, 32>& layerMasks) : masks(layerMasks) {}

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}  // colliders always remove their own fixtures first

    void Deliver();

private:
    enum class Kind : uint8_t { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };
    struct Notice {
        Kind kind;
        ObjectId a, b;                         // colliders, in Box2D's order
        std::array<ContactPoint2D, 2> points;  // normals from a towards b
        int count = 0;
        Vector2 velocityA, velocityB;
    };
    struct PairKey {
        uint64_t lo, hi;
        bool operator==(const PairKey&) const = default;
    };
    struct PairHash {
        size_t operator()(const PairKey& k) const noexcept { return std::hash<uint64_t>()(k.lo * 0x9E3779B97F4A7C15ull ^ k.hi); }
    };
    struct Pair {
        int touches = 0;
        bool trigger = false;
    };

    static PairKey KeyOf(const Collider2D& a, const Collider2D& b);
    Notice Describe(b2Contact& contact, Kind kind) const;
    void Send(const Notice& n, bool toA);

    const std::array<uint32_t, 32>& masks;
    std::unordered_map<PairKey, Pair, PairHash> pairs;
    std::vector<Notice> pending;
};

}  // namespace engine
