#pragma once
// The countdown to the best distance: a level's best score not yet beaten in a won level is hidden; an
// endless run counts down to the map's best distance and cheers once it is reached.
#include "game/endless/DistanceCountdown.h"

namespace velmora {

class MaxDistanceCountdownUI : public DistanceCountdown {
public:
    static constexpr const char* kExcellent = "EXCELLENT!";

    void Start() override { ResetDistance(); }
    void ResetDistance() override;

protected:
    void ReachedTarget() override;
};

}  // namespace velmora
