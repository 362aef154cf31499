#pragma once
// Makes its object track another one in the plane (keeping its own depth), optionally turning with it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class FollowTransform : public engine::Component {
public:
    engine::Ref<engine::GameObject> tracking_transform;
    bool rotation = false;

    static void Fields(engine::FieldTable<FollowTransform>& t);

    void LateUpdate() override;
};

}  // namespace velmora
