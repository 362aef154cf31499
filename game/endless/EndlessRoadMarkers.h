#pragma once
// Marks the road of an endless run: the photo-finish flag at the map's photoFinishDistance from the
// start, and one place per distance coin reward of the settings, at its distance (named
// "CoinRewardPlace_" and the reward's id), with the reward object standing on it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class GameObject;
class Prefab;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class EndlessRoadMarkers : public engine::Component {
public:
    static constexpr const char* kRewardPlacePrefix = "CoinRewardPlace_";

    std::shared_ptr<engine::Prefab> photoFinishFlag;
    float startX = 0;
    engine::Ref<engine::GameObject> flag;

    static void Fields(engine::FieldTable<EndlessRoadMarkers>& t);

    void Start() override { StartRoutine(Place()); }

private:
    engine::Routine Place();
};

}  // namespace velmora
