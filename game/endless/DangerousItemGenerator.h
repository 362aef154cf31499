#pragma once
// Drops flying blades between the gates of an endless run.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace velmora {

class DangerousItemGenerator : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> shurikenList;

    void GenerateDangerousItem(engine::Vector3 startPosition, engine::Vector3 endPosition, int itemIndex);
    static engine::Vector3 GetDangerousItemPosition(engine::Vector3 startPosition, engine::Vector3 endPosition);
    void DestroyShuriken(engine::GameObject* shurikenGO);  // the blade returns itself to its pool
    void ResetDangerousItemGenertor();
    void ReleasePassed(float x);  // the blades left of x go back to their pool
};

}  // namespace velmora
