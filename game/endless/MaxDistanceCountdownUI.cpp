/*
 * Chooses the distance to beat and starts a countdown towards it. Each ResetDistance stops the
 * running count and asks for the target again, so a restart picks up the best value stored by
 * then. A selected level takes precedence over the map's own record.
 */
#include "game/endless/MaxDistanceCountdownUI.h"

#include "game/core/GameManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/LevelData.h"
#include "game/core/data/ScoreData.h"
#include "game/core/settings/LevelInfo.h"

namespace velmora {
namespace {

// The level's best score (none once the level is won) or else the map's best distance.
std::optional<float> Target() {
    if (!GameManager::IsManagerActive() || !DataManager::IsManagerActive()) return 0.0f;
    const GameManager* game = GameManager::Instance();
    if (const LevelInfo* level = game->selectedLevel) {
        auto levels = DataManager::Instance()->GetData<LevelData>();
        if (!levels) return 0.0f;
        PlayerLevelScore& score = levels->GetLevelScore(level->levelId);
        // No value means there is nothing left to beat; missing data gives 0 instead, and
        // ResetDistance hides the countdown for both.
        if (score.IsSucceed()) return std::nullopt;
        return float(score.maxScore);
    }
    auto scores = DataManager::Instance()->GetData<ScoreData>();
    return scores ? scores->GetScoreData(game->mapType).maxDistance : 0.0f;
}

}  // namespace

void MaxDistanceCountdownUI::ResetDistance() {
    // Counting stops before the target changes and starts again only with a target above 0, so a
    // map without a record shows no countdown.
    StopCounting();
    ShowLabel("0");
    std::optional<float> target = Target();
    if (!target || *target <= 0) return Hide();
    targetDistance = *target;
    StartCounting();
}

void MaxDistanceCountdownUI::ReachedTarget() { ShowFloatingText(kExcellent, engine::Color{0, 1, 0, 1}); }

}  // namespace velmora
