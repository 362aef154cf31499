#pragma once
// Recycles the background platforms of an endless run: the leftmost one, once off screen, moves to the
// right of the last, one step every 0.3 seconds.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <map>
#include <vector>

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

class VisibilityChecker;

class EndlessPlatformController : public engine::Component {
public:
    static constexpr float kCheckSeconds = 0.3f;

    std::vector<engine::Ref<VisibilityChecker>> platformList;  // left to right, set in the scene
    engine::Vector3 distBetweenPlatforms;
    std::map<int, engine::Vector3> initialPositions;
    engine::RoutineHandle checkCoroutine;

    static void Fields(engine::FieldTable<EndlessPlatformController>& t);

    void Start() override;
    void CheckPlatform();
    void ResetPosition();

private:
    engine::Routine Check();
};

}  // namespace velmora
