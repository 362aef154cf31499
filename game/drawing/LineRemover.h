#pragma once
// On a line template: removes the line once the camera has left its rightmost point far behind.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class LineRenderer;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class LineRemover : public engine::Component {
public:
    static constexpr float CHECK_PERIOD = 3;        // seconds of game time
    static constexpr float REMOVE_DISTANCE = 100;  // world units from the camera

    engine::Ref<engine::LineRenderer> lineRenderer;  // none: the one on this object
    engine::Vector3 maxRightPoint;                  // world position of the point with the greatest x

    static void Fields(engine::FieldTable<LineRemover>& t);

    void Start() override;

private:
    engine::Routine CheckDistance();
};

}  // namespace velmora
