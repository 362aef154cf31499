/*
 * Copies x and y, and the rotation if asked, from the tracked object in LateUpdate. The reference
 * is checked each time, so once that object is gone this one stays where it was.
 */
#include "game/camera/FollowTransform.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"

namespace velmora {

void FollowTransform::Fields(engine::FieldTable<FollowTransform>& t) {
    t.Add("tracking_transform", &FollowTransform::tracking_transform).Add("rotation", &FollowTransform::rotation);
}

void FollowTransform::LateUpdate() {
    engine::GameObject* followed = tracking_transform.Get();
    if (!followed) return;
    const engine::Transform& other = followed->transform();
    engine::Vector3 own = transform().position();
    transform().SetPosition({other.position().x, other.position().y, own.z});
    if (rotation) transform().SetRotation(other.rotation());
}

}  // namespace velmora
