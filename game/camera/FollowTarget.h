#pragma once
// Keeps the car in view: the camera follows it to the right only (it waits while the car rolls back) and
// vertically only once the car leaves a band of the view.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class FollowTarget : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;  // none: the object tagged "Car"
    bool followOnYAxis = true;
    engine::Vector3 positionDiff;            // camera position - car position at start
    engine::Vector3 newPosition;             // the camera position being applied
    engine::Vector3 initialPosition;
    float yPosToleranceTop = 5;              // the car may come this close to the top edge of the view
    float yPosToleranceBottom = 10;          // ... and to the bottom edge

    static void Fields(engine::FieldTable<FollowTarget>& t);

    void ResetPosition();

    void Start() override;
    void LateUpdate() override;

private:
    bool FindTarget();
    float FollowY(float ownY, float carY) const;
};

}  // namespace velmora
