#pragma once
// One terrain block: a child object of the terrain covering one stretch of x, with its ground line, the
// noise it was made from, its mesh objects and its neighbours in the live strip.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/terrain/noise/Noise.h"

namespace Hillforge2D {

class GeneratedMesh;

class Block : public engine::Component {
public:
    std::vector<engine::Vector3> points;  // local ground line; x starts at 0 for noise blocks
    float left_handle = 0;                // noise coordinates of the two ends
    float right_handle = 0;
    std::vector<engine::Ref<GeneratedMesh>> meshes;  // one per mesh layer, in layer order
    int32_t index = 0;
    engine::Ref<Block> left, right;           // neighbours, kept by the queue
    std::shared_ptr<Noise> noise;             // in force here; the next block outward continues with it
    std::shared_ptr<Noise> secondary_noise;   // a blended block's starting noise; else none
    bool custom = false;
    float left_height = 0;
    float right_height = 0;

    float width() const { return points.empty() ? 0.0f : points.back().x - points.front().x; }
    bool height_overridden() const { return custom && left_height != right_height; }
    float get_handle(bool right_end) const { return right_end ? right_handle : left_handle; }
    float get_height(bool right_end) const { return right_end ? right_height : left_height; }
    GeneratedMesh* get_mesh(std::string_view mesh_name) const;
    float left_seam(std::string_view mesh_name) const;
    float right_seam(std::string_view mesh_name) const;

    // Puts obj on the ground line at placement (0..1) across the block, turned to the slope when asked.
    void place_object(float placement, engine::GameObject& obj, bool align_to_normal);

private:
    float custom_height(float a, float placement, float& angle) const;
    float noise_height(float a, float placement, bool align_to_normal, float& angle) const;
};

}  // namespace Hillforge2D
