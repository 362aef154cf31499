#pragma once
// The distance counter of a drive: how far right of its start the car has got, read every 0.1 seconds.
// It never goes down during a drive, and the car takes it as the score of an endless run.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/level/DriveHooks.h"

namespace engine {
class GameObject;
class Text;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class DistanceUI : public engine::Component, public IDistanceCounter, public IDistanceReadout {
public:
    static constexpr float kRefreshSeconds = 0.1f;

    engine::Ref<engine::GameObject> car;
    engine::Ref<engine::Text> distanceText;  // none: the object's own
    float distance = 0;
    float startPositionX = 0, endPositionX = 0;

    static void Fields(engine::FieldTable<DistanceUI>& t);

    float Distance() const override { return distance; }
    void Start() override { StartRoutine(Follow()); }
    void SetDistance(float dist);
    void ResetDistance() override;

private:
    engine::Routine Follow();
    void Show(const std::string& text);
};

}  // namespace velmora
