#pragma once
// A hand-drawn stretch of ground: a chain of cubic Bezier arcs in its own local space, optionally bent
// between two stored states. The generator inserts its ground line at chosen block indexes.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"

namespace engine {
template <class T> class FieldTable;
class Prefab;
}  // namespace engine

namespace Hillforge2D {

enum class ControlPointMode : int32_t { broken = 0, aligned = 1, mirrored = 2 };
enum class InsertType : int32_t { insert = 0, addition = 1, blend = 2 };
enum class InsertLayer : int32_t { both = 0, basic_only = 1, top_only = 2 };

// A decoration copied onto every block built from a shape, at its local position lifted by the edge height.
struct CustomBlockObject {
    std::shared_ptr<engine::Prefab> prefab;
    engine::Vector3 position;
    static void Fields(engine::FieldTable<CustomBlockObject>& t);
};

// A shape is a designer asset ("Terrain/Blocks/Ramp"); its tag and decorations stand for the template
// object's tag and children.
class CustomBlock : public engine::Asset {
public:
    using Points = std::vector<engine::Vector3>;

    // Joint, handle, handle, joint, ...: 3k + 1 points for k arcs. Joint 0 stays at x 0.
    Points vs;
    Points vs0, vs1;                      // the stored states, valid where `states` says so
    std::vector<ControlPointMode> modes;  // one per joint; a joint without an entry counts as broken
    int32_t segments = 20;                // line segments per arc
    InsertType type = InsertType::insert;
    bool override_height = true;
    InsertLayer insert_layer = InsertLayer::both;
    engine::AnimationCurve blend_curve;
    bool use_states = false;
    float state_slider = 0;
    std::array<bool, 2> states{false, false};
    std::string tag = "Untagged";  // given to every block built from this shape
    std::vector<CustomBlockObject> objects;

    static void Fields(engine::FieldTable<CustomBlock>& t);
    static std::span<const std::string_view> Extensions();
    static std::shared_ptr<CustomBlock> LoadFile(const std::filesystem::path& file);

    int point_count() const { return static_cast<int>(vs.size()); }
    int arcs() const { return (point_count() - 1) / 3; }
    bool overrides_top() const { return type == InsertType::insert || insert_layer != InsertLayer::basic_only; }
    bool overrides_basic() const { return type == InsertType::insert || insert_layer != InsertLayer::top_only; }

    // Point of the chain at t in 0..1, equal parameter steps per arc. Without an arc: the first point, if any.
    engine::Vector3 evaluate(float t) const;
    // As evaluate, placed by the object's pose; depth adds to z.
    engine::Vector3 evaluate_global(float t, const engine::Affine2D& pose, float depth = 0) const;
    // segments * arcs + 1 points (at least one segment per arc); empty without an arc.
    Points calculate_vertices() const;
    Points calculate_verices_global(const engine::Affine2D& pose, float depth = 0) const;

    static engine::Vector3 bezier(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3,
                                  float s);

    // States: 0 stores vs as vs0, 1 as vs1; any state sets state_slider.
    void fix_state(int state);
    bool has_both_states() const { return states[0] && states[1]; }
    // Bends vs to t between the states, when t is in 0..1 and both are stored with vs's point count.
    void interpolate_state(float t);
    std::optional<Points> interpolated_vartices(float t) const;

    // Editing. Indexes outside the chain change nothing.
    void set_point(int i, engine::Vector3 point);
    engine::Vector3 get_point(int i) const;
    ControlPointMode get_point_mode(int index) const;
    void set_point_mode(int i, ControlPointMode mode);
    // Ties the far handle of point i's joint to the handle on i's side, as the joint's mode says.
    void apply_mode(int i);
    void add_arc();
    void remove_arc();
    void reset();
    // Editor validation: at least two segments per arc.
    void validate();

private:
    void forget_states();
    bool in_chain(int i) const { return i >= 0 && i < point_count(); }
};

}  // namespace Hillforge2D
