#pragma once
// One place on the road map: the level's button (slot 1) or a small step on the way to it, taken from
// their pools when the road map starts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class RoadMapSlotUI : public engine::Component {
public:
    int level = 0;
    int slotIndex = 1;
    engine::Ref<engine::GameObject> levelGO;
    engine::Ref<engine::GameObject> stepGO;

    static void Fields(engine::FieldTable<RoadMapSlotUI>& t);
    void Start() override;

private:
    void SpawnLevelButton();
    void SpawnStep();
};

}  // namespace velmora
