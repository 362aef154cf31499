#pragma once
// The countdown to the photo finish that unlocks the next map: in an endless run the map's
// photoFinishDistance, in a level the finish line's distance from the car. Hidden once the next map is
// unlocked (or when there is none to unlock).
#include "game/core/settings/MapInfo.h"
#include "game/endless/DistanceCountdown.h"

#include <optional>

namespace velmora {

class CarController;

class PhotoFinishCountdownUI : public DistanceCountdown {
public:
    static constexpr const char* kFinishName = "Finish";  // the level's finish line object

    engine::Ref<CarController> carController;  // none: the object tagged "Car"
    std::optional<MapInfo> mapInfo;

    void Awake() override;
    void Start() override { StartRoutine(FirstTarget()); }
    void ResetDistance() override;
    void SetTargetDistance(float dist);

private:
    engine::Routine FirstTarget();
};

}  // namespace velmora
