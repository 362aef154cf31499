#pragma once
// Position, rotation (degrees about z) and scale of a game object relative to its parent.
#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner; }

    Vector3 localPosition() const { return localPos; }
    void SetLocalPosition(Vector3 p);
    float localRotation() const { return localRot; }
    void SetLocalRotation(float degrees);
    Vector3 localScale() const { return localScl; }
    void SetLocalScale(Vector3 s);

    Vector3 position() const;
    void SetPosition(Vector3 p);
    float rotation() const;  // world, degrees
    void SetRotation(float degrees);
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 p, float degrees);
    void Translate(Vector3 delta) { SetPosition(position() + delta); }

    // Kept between calls: worked out again only when this transform or one above it changed.
    Affine2D localToWorld() const;
    Vector2 TransformPoint(Vector2 local) const { return localToWorld().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return localToWorld().Inverse().Apply(world); }
    Vector2 TransformDirection(Vector2 local) const { return Rotate(local, rotation()); }
    Vector2 right() const { return TransformDirection({1, 0}); }
    Vector2 up() const { return TransformDirection({0, 1}); }

    Transform* parent() const;
    // Keeps the world pose by default; with worldPositionStays false the local pose is kept instead.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return int(children.size()); }
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view path) const;  // "Body/Wheel": direct children, by name
    bool IsChildOf(const Transform& other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }

    // Grows whenever this transform or an ancestor changes: cheap "did it move" checks.
    uint64_t version() const;

private:
    friend class Engine;
    friend class GameObject;
    // Every change takes a number never handed out before, so a kept world pose can tell it is stale.
    void Touch();
    float worldZ() const;
    std::vector<Transform*>& Siblings();

    GameObject* owner;
    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;
    Vector3 localPos;
    float localRot = 0;
    Vector3 localScl = Vector3::one();
    uint64_t ownVersion = 0;

    struct WorldPose {
        Affine2D matrix;
        uint64_t stamp = 0;        // this pose's own number; 0: none worked out yet
        uint64_t ownVersion = 0;   // what it was made from
        const Transform* parent = nullptr;
        uint64_t parentStamp = 0;
        uint64_t checkedAt = 0;    // the count of changes when it was last found right
    };
    mutable WorldPose world;
};

}  // namespace engine
