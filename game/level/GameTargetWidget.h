#pragma once
// What the level's targets need of the heads-up target panel, which lives on the interface floor above:
// the panel implements it and the targets find it in the scene by what it implements.
#include "game/core/settings/LevelInfo.h"

namespace velmora {

class IGameTargetUI {
public:
    virtual ~IGameTargetUI() = default;
    virtual void RefreshLevel() = 0;                // rebuild the rows for the selected level
    virtual void ReportTimer(int timeLeft) = 0;     // whole seconds left
    virtual void ApplyDifficultySegmentForTarget(GameTargetType targetType, int target) = 0;
};

}  // namespace velmora
