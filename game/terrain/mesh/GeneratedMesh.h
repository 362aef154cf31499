#pragma once
// The component on each mesh object of a block: the layer's mesh (shared with the object's MeshFilter),
// its texture seams and its collider.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Mesh.h"
#include "game/terrain/mesh/MeshGenerator.h"

namespace Hillforge2D {

class GeneratedMesh : public engine::Component {
public:
    engine::Ref<engine::Collider2D> _collider;  // the collider built last
    std::shared_ptr<engine::PhysicsMaterial2D> collider_material;
    float left_seam = 0;   // texture u at the upper edge's left end
    float right_seam = 0;  // and at its right end
    ColliderType collider_type = ColliderType::none;

    void Awake() override;  // shares the mesh with the object's MeshFilter

    engine::Mesh& mesh() { return *shared_mesh; }
    const engine::Mesh& mesh() const { return *shared_mesh; }
    void set_mesh(MeshData data);
    // A road seam closing onto the next block moves vertices of a finished mesh.
    void set_vertices(std::vector<engine::Vector3> vertices);

    // (Re)builds the collider from the present vertices: the old one goes at once.
    void build_collider();
    // The collider's points (edge or polygon), empty without one.
    std::vector<engine::Vector2> collider_path() const;

private:
    std::shared_ptr<engine::Mesh> shared_mesh = std::make_shared<engine::Mesh>();
};

}  // namespace Hillforge2D
