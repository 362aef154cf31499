/*
 * Turns a ground line into a finished mesh object. build_mesh describes the neighbouring block,
 * lets build_data compute the arrays through MeshShapes, then creates the object and fills its
 * GeneratedMesh. The seam values stored there give the next block its starting texture coordinate.
 * When a road connects, the neighbour's mesh is altered as well, so building one block can change
 * two.
 */
#include "game/terrain/mesh/MeshGenerator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MeshRenderer.h"
#include "game/terrain/generator/Block.h"
#include "game/terrain/mesh/GeneratedMesh.h"

namespace Hillforge2D {

using engine::Vector3;

MeshData MeshGenerator::build_data(const MeshShapes::Points& line, Vector3 o,
                                   const std::optional<MeshShapes::Neighbour>& fix, float s, bool right,
                                   bool* connected) const {
    MeshData data;
    // Cleared up front because only the road case sets it again; the other layers report no
    // connection.
    if (connected) *connected = false;
    switch (type) {
        case MeshType::road: {
            MeshShapes::Rope road = MeshShapes::rope(line, o, fix, right, thickness);
            if (connected) *connected = road.connected;
            data.vertices = std::move(road.vertices);
            // Roads use path coordinates whatever the mapping field says.
            data.uv = MeshShapes::path_tcs(data.vertices, s, tile_size, right);
            break;
        }
        case MeshType::top:
            data.vertices = MeshShapes::top_block(line, gap, thickness);
            data.uv = mapping == Mapping::path ? MeshShapes::path_tcs(data.vertices, s, tile_size, right)
                                               : MeshShapes::projected_tcs(data.vertices, o, tile_size);
            break;
        default:
            data.vertices = MeshShapes::bottom_block(line, thickness);
            data.uv = mapping == Mapping::path ? MeshShapes::path_tcs(data.vertices, s, tile_size, right)
                                               : MeshShapes::projected_tcs(data.vertices, o, tile_size);
            break;
    }
    data.triangles = MeshShapes::triangles(data.vertices);
    return data;
}

namespace {
// Moves the neighbour's touching upper and lower vertices onto this block's, across the seam.
void close_seam(GeneratedMesh& fix_mesh, const Block& fix_block, const MeshShapes::Points& vs, Vector3 o, bool right) {
    MeshShapes::Points theirs = fix_mesh.mesh().vertices();
    size_t n = vs.size() / 2;
    size_t m = theirs.size() / 2;
    // Both counts must be at least 1, or the unsigned n - 1 and m - 1 below would wrap to huge
    // indices.
    if (n == 0 || m == 0) return;
    // Converts from this block's local space to the neighbour's. With o.x at 30 and the neighbour
    // at 20 the shift is 10, so a local x of 0 here becomes 10 there.
    Vector3 shift = o - fix_block.transform().position();
    if (right) {
        // Growing right, the neighbour's right end meets this block's left end. With m = 3 its
        // right end is vertices 2 and 3, and its left end 0 and 5.
        theirs[m - 1] = shift + vs[0];
        theirs[m] = shift + vs[2 * n - 1];
    } else {
        theirs[0] = shift + vs[n - 1];
        theirs[2 * m - 1] = shift + vs[n];
    }
    fix_mesh.set_vertices(std::move(theirs));
    fix_mesh.build_collider();
}
}  // namespace

GeneratedMesh* MeshGenerator::build_mesh(const MeshShapes::Points& line, Vector3 o, Block* fix_block,
                                         GeneratedMesh* fix_mesh, bool right) const {
    float seam = fix_mesh ? (right ? fix_mesh->right_seam : fix_mesh->left_seam) : 0.0f;
    // Keeps only the fraction, so u does not grow along the strip: 7.25 becomes 0.25 and -3.5
    // becomes -0.5. On a repeating texture the dropped whole repeats make no difference.
    float s = seam - std::trunc(seam);
    std::optional<MeshShapes::Neighbour> fix;
    // The Neighbour's line is a view of the block's points, not a copy, so those points must stay
    // unchanged until build_data returns.
    if (fix_block) fix = MeshShapes::Neighbour{fix_block->transform().position(), fix_block->points, fix_mesh != nullptr};
    bool connected = false;
    MeshData data = build_data(line, o, fix, s, right, &connected);

    engine::GameObject* object = engine::GameObject::Create(name);
    object->tag = tag;
    object->layer = layer;
    object->transform().SetLocalPosition(offset);
    object->AddComponent<engine::MeshFilter>();
    object->AddComponent<engine::MeshRenderer>()->material = material;
    auto* mesh = object->AddComponent<GeneratedMesh>();
    mesh->collider_type = collider_type;
    mesh->collider_material = collider_material;
    if (collider_type != ColliderType::none) {
        // The body gets its type before it is attached, and is in place before build_collider adds
        // the collider.
        auto body = std::make_unique<engine::Rigidbody2D>();
        body->bodyType = engine::RigidbodyType2D::Kinematic;
        object->Attach(std::move(body), true);
    }
    size_t n = data.vertices.size() / 2;
    if (n > 0) {
        mesh->left_seam = data.uv[0].x;
        mesh->right_seam = data.uv[n - 1].x;
    }
    // Connected implies that both fix pointers are set, because rope demands a neighbour with
    // has_mesh. This has to come before set_mesh, which moves the vertices out of data.
    if (connected) close_seam(*fix_mesh, *fix_block, data.vertices, o, right);
    mesh->set_mesh(std::move(data));
    mesh->build_collider();
    return mesh;
}

}  // namespace Hillforge2D
