#pragma once
// The endless run's part of restarting a drive in the same scene: the distance counter and the two
// countdowns back to zero; the gates restarted, every rock and brick gone, the terrain built afresh with the
// car's start on it.
#include "engine/core/Component.h"
#include "game/vehicle/EndlessRunParts.h"

namespace velmora {

class EndlessRestart : public engine::Component, public IDriveRestartParts {
public:
    void ResetReadouts() override;
    void ResetGenerators() override;
};

}  // namespace velmora
