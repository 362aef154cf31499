/*
 * Routes game events to the rows of the target panel. RefreshLevel must run first for a level: it
 * picks up the selected level, shows the rows that level has targets for and resets them. After
 * that each report looks up its row through Row and is dropped when the level has no such target.
 * Coins, flips and drawn length add up, while the timer report replaces the value.
 */
#include "game/ui/targets/GameTargetUI.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "game/core/GameManager.h"
#include "game/economy/InventoryManager.h"
#include "game/ui/targets/GameTargetBaseUI.h"

namespace velmora {

void GameTargetUI::Fields(engine::FieldTable<GameTargetUI>& t) { t.Add("targetUIList", &GameTargetUI::targetUIList); }

void GameTargetUI::Subscribe() {
    if (InventoryManager::IsManagerActive()) InventoryManager::Instance()->AddDelegate(this);
}

void GameTargetUI::CancelSubscribe() {
    if (InventoryManager::IsManagerActive()) InventoryManager::Instance()->RemoveDelegate(this);
}

void GameTargetUI::RefreshLevel() {
    coinCount = 0;
    // Borrowed from the GameManager, not owned; without a level every row is hidden and Row finds
    // nothing.
    levelInfo = GameManager::IsManagerActive() ? GameManager::Instance()->selectedLevel : nullptr;
    for (auto& ref : targetUIList) {
        GameTargetBaseUI* row = ref.Get();
        if (!row) continue;
        // The row's own targetType is the key here, so it must be set before the first refresh;
        // SetLevelTarget then overwrites the row's whole target with a copy.
        const LevelTarget* target = levelInfo ? levelInfo->GetLevelTarget(row->levelTarget.targetType) : nullptr;
        row->gameObject()->SetActive(target != nullptr);
        if (!target) continue;
        row->SetLevelTarget(*target);
        row->ResetTarget();
    }
}

GameTargetBaseUI* GameTargetUI::Row(GameTargetType targetType) const {
    if (!levelInfo || !levelInfo->HasLevelTarget(targetType)) return nullptr;
    for (const auto& ref : targetUIList)
        if (GameTargetBaseUI* row = ref.Get(); row && row->levelTarget.targetType == targetType) return row;
    return nullptr;
}

// Spending or losing coins never lowers the row; coins paid for flips raise it like picked-up ones.
void GameTargetUI::InventoryRefreshed(InventoryItemType type, int value, int oldValue) {
    // Going from 100 to 150 adds 50, a drop to 120 is ignored, and a rise to 130 adds 10, so the
    // row shows 60 collected.
    if (type != InventoryItemType::Coin || value <= oldValue) return;
    GameTargetBaseUI* row = Row(GameTargetType::CollectCoins);
    if (!row) return;
    coinCount += value - oldValue;
    row->SetCurrentValue(coinCount);
}

void GameTargetUI::ReportFlip() {
    if (GameTargetBaseUI* row = Row(GameTargetType::Flip)) row->SetCurrentValue(row->currentValue + 1);
}

void GameTargetUI::ReportDraw(int amount) {
    if (GameTargetBaseUI* row = Row(GameTargetType::DrawLimit)) row->SetCurrentValue(row->currentValue + amount);
}

void GameTargetUI::ReportTimer(int timeLeft) {
    // The seconds left arrive as a whole value, not as a step, so they are set directly.
    if (GameTargetBaseUI* row = Row(GameTargetType::TimeLimit)) row->SetCurrentValue(timeLeft);
}

void GameTargetUI::ApplyDifficultySegmentForTarget(GameTargetType targetType, int target) {
    // Changes only the row's copy of the target; the next RefreshLevel brings back the level's own
    // number.
    if (GameTargetBaseUI* row = Row(targetType)) row->ApplyDifficultySegment(target);
}

}  // namespace velmora
