#pragma once
// A row of pooled bricks laid once per scene, side by side from the generator's place.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/level/DriveHooks.h"

#include <vector>

namespace engine {
class GameObject;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class BrickGenerator : public engine::Component, public IBrickGenerator {
public:
    int brickCount = 0;
    bool isFragile = true;
    engine::Vector3 brickSize;
    std::vector<engine::Ref<engine::GameObject>> brickList;

    static void Fields(engine::FieldTable<BrickGenerator>& t);

    void Start() override;
    void GenerateBrick(int index);
    void DestroyAllBricks() override;
};

}  // namespace velmora
