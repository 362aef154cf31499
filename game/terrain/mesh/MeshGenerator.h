#pragma once
// One mesh layer of the terrain: how a block's ground line becomes a band (ground fill, a band above the
// ground, or a road), how it is textured and which collider it gets. The generator works on clones.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/terrain/mesh/MeshShapes.h"

namespace engine {
template <class T> class FieldTable;
class Material;
struct PhysicsMaterial2D;
}  // namespace engine

namespace Hillforge2D {

class Block;
class GeneratedMesh;

enum class MeshType : int32_t { basic = 0, top = 1, road = 2 };
enum class Mapping : int32_t { projection = 0, path = 1 };

// What one layer builds for one block, in the block's local space.
struct MeshData {
    MeshShapes::Points vertices;
    std::vector<engine::Vector2> uv;
    std::vector<int> triangles;
};

class MeshGenerator {
public:
    explicit MeshGenerator(std::string name = "unnamed") : name(std::move(name)) {}

    Mapping mapping = Mapping::projection;
    std::string name;  // also the name of its mesh objects: neighbours find each other's layer by it
    MeshType type = MeshType::basic;
    std::shared_ptr<engine::Material> material;
    ColliderType collider_type = ColliderType::none;
    std::shared_ptr<engine::PhysicsMaterial2D> collider_material;
    std::string tag = "Untagged";
    int32_t layer = 0;
    engine::Vector3 offset;
    float tile_size = 1;
    float thickness = 1;
    float gap = 10;  // top layers: lower edge above the ground line

    MeshGenerator clone() const { return *this; }
    static void Fields(engine::FieldTable<MeshGenerator>& t);

    // The mesh object of a new block at world position o. fix_block is the block the strip grew from
    // (none for the root), fix_mesh its mesh of this layer; a connected road closes fix_mesh onto the new one.
    GeneratedMesh* build_mesh(const MeshShapes::Points& line, engine::Vector3 o, Block* fix_block,
                              GeneratedMesh* fix_mesh, bool right) const;

    // The pure part of build_mesh: vertices, texture coordinates from seam s and triangles.
    MeshData build_data(const MeshShapes::Points& line, engine::Vector3 o,
                        const std::optional<MeshShapes::Neighbour>& fix, float s, bool right,
                        bool* connected = nullptr) const;

    static bool should_be_connected(engine::Vector3 p0, engine::Vector3 p1) {
        return MeshShapes::should_be_connected(p0, p1);
    }
};

}  // namespace Hillforge2D
