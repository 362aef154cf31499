#pragma once
// The level's target panel on the heads-up display: one row per target of the level, fed by the coins
// the inventory reports, the flips the flip counter reports, the road the drawing budget reports and the
// seconds the time limit reports. An endless run has no level and the panel is hidden.
#include "engine/core/Ref.h"
#include "game/core/Subscribers.h"
#include "game/drawing/DrawLimitCollaborators.h"
#include "game/level/GameTargetWidget.h"
#include "game/vehicle/FlipReport.h"

#include <vector>

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

class GameTargetBaseUI;

class GameTargetUI : public SubscriberBase,
                     public IInventorySubscriber,
                     public IGameTargetUI,
                     public IDrawReportUI,
                     public IFlipReportUI {
public:
    std::vector<engine::Ref<GameTargetBaseUI>> targetUIList;
    const LevelInfo* levelInfo = nullptr;
    int coinCount = 0;

    static void Fields(engine::FieldTable<GameTargetUI>& t);

    void Subscribe() override;
    void CancelSubscribe() override;
    void InventoryRefreshed(InventoryItemType type, int value, int oldValue) override;

    void RefreshLevel() override;
    void ReportTimer(int timeLeft) override;
    void ApplyDifficultySegmentForTarget(GameTargetType targetType, int target) override;
    void ReportDraw(int amount) override;
    void ReportFlip() override;

    GameTargetBaseUI* Row(GameTargetType targetType) const;  // the first row of that type, when the level has one
};

}  // namespace velmora
