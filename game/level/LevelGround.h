#pragma once
// A level's ground from a short description: each piece is a line of "x y" points ("-15 0, 30 0, 36 2"),
// and the space between two pieces is a gap. Each piece becomes road the car drives on (a collider and a
// textured top on the Road tag and layer) with a body of earth under it down to `depth`, and a revive line
// above it. Built when the level is made, so designers change levels without touching code.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Material;
class PhysicsMaterial2D;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class LevelGround : public engine::Component {
public:
    static constexpr float kReviveHeight = 1.5f;  // the revive line runs this far above the ground
    static constexpr float kReviveSpacing = 2;    // at most this far between two of its points

    std::vector<std::string> ground;  // one piece per entry
    float depth = -12;                // the bottom of the earth under the road
    std::shared_ptr<engine::Material> roadMaterial, earthMaterial;
    std::shared_ptr<engine::PhysicsMaterial2D> roadPhysicsMaterial;

    static void Fields(engine::FieldTable<LevelGround>& t);

    void Awake() override { Build(); }
    void Build();  // makes the pieces from `ground`, in place of those made before

    // "x y, x y, ..." as points; none (and the error logged with `where`) when malformed.
    static std::optional<std::vector<engine::Vector2>> ParsePoints(std::string_view text, const std::string& where);

private:
    void BuildPiece(const std::vector<engine::Vector2>& points, int index);
    void BuildEarth(engine::GameObject& piece, const std::vector<engine::Vector2>& points) const;
    void BuildReviveLine(const std::vector<std::vector<engine::Vector2>>& pieces);
};

}  // namespace velmora
