/*
 * Keeps a list of the distance coin rewards on the road and counts down to the first of them.
 * Rewards register through AddRewardIndicator, or are gathered by RestartUI, and Refresh takes the
 * front one as the target. Follow then rewrites the label until a collection stops it. Collect
 * records the reward, hides the counter and starts RefreshLater, which picks the next target after
 * the delay. The two routine handles make sure that a new follower or a new delay replaces the one
 * before.
 */
#include "game/endless/CoinRewardCountdownUI.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CorvaneUtilities.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "game/core/logging/LogManager.h"
#include "game/core/settings/RewardInfo.h"
#include "game/endless/CoinRewardIndicatorUI.h"
#include "game/endless/DistanceUI.h"

#include <algorithm>
#include <string>

namespace velmora {
namespace {

// Null when no data manager is active; IsCoinRewardCollected then answers false and Collect
// records nothing.
std::shared_ptr<CommonData> Common() {
    return DataManager::IsManagerActive() ? DataManager::Instance()->GetData<CommonData>() : nullptr;
}

}  // namespace

// Only the references that can be set from data are listed; the target, the reward list and the
// collected flag are worked out during the drive.
void CoinRewardCountdownUI::Fields(engine::FieldTable<CoinRewardCountdownUI>& t) {
    t.Add("countdownLabel", &CoinRewardCountdownUI::countdownLabel)
        .Add("coinImage", &CoinRewardCountdownUI::coinImage)
        .Add("distanceUI", &CoinRewardCountdownUI::distanceUI);
}

engine::Routine CoinRewardCountdownUI::StartUp() {
    // The first gathering waits for the end of the frame. A reward that registered earlier in that
    // frame is not lost, since RestartUI finds it again as long as it is waiting.
    co_await engine::Wait::EndOfFrame();
    RestartUI();
}

// The rewards registered before are forgotten; those still waiting on the road (in the order they lie)
// are counted down to again, so a restarted rally shows them too.
void CoinRewardCountdownUI::RestartUI() {
    Show(false);
    rewardIndicatorList.clear();
    std::vector<CoinRewardIndicatorUI*> waiting;
    // A reward that is not ready yet is left out here and registers itself once its own start-up
    // is done.
    for (CoinRewardIndicatorUI* reward : engine::Engine::Current().FindObjectsOfType<CoinRewardIndicatorUI>())
        if (reward->IsWaiting()) waiting.push_back(reward);
    // Refresh takes the front of the list, so the leftmost reward has to come first: rewards at
    // 900, 300 and 600 are counted down to as 300, 600, 900.
    std::sort(waiting.begin(), waiting.end(), [](CoinRewardIndicatorUI* a, CoinRewardIndicatorUI* b) {
        return a->transform().position().x < b->transform().position().x;
    });
    for (CoinRewardIndicatorUI* reward : waiting) rewardIndicatorList.emplace_back(reward);
    StopRoutine(refreshCoroutine);
    refreshCoroutine = StartRoutine(RefreshLater());
}

void CoinRewardCountdownUI::AddRewardIndicator(CoinRewardIndicatorUI* rewardIndicator) {
    if (!rewardIndicator) return;
    // A reward that RestartUI has already listed is not added twice. The refresh below runs either
    // way, and at once, without the delay that follows a collection.
    if (std::find(rewardIndicatorList.begin(), rewardIndicatorList.end(), rewardIndicator) == rewardIndicatorList.end())
        rewardIndicatorList.emplace_back(rewardIndicator);
    Refresh();
}

void CoinRewardCountdownUI::RemoveRewardIndicator(CoinRewardIndicatorUI* rewardIndicator) {
    // The reward leaves the list before Collect starts the delayed refresh, so it cannot be chosen
    // as the next target.
    std::erase(rewardIndicatorList, engine::Ref<CoinRewardIndicatorUI>(rewardIndicator));
    Collect(rewardIndicator);
}

bool CoinRewardCountdownUI::IsCoinRewardCollected(const CoinReward& coinReward) {
    auto common = Common();
    return common && std::find(common->collectedCoinRewards.begin(), common->collectedCoinRewards.end(), coinReward.Id) !=
                         common->collectedCoinRewards.end();
}

bool CoinRewardCountdownUI::IsShown() const {
    const engine::Text* label = countdownLabel.Get();
    return label && label->gameObject()->activeSelf();
}

engine::Routine CoinRewardCountdownUI::RefreshLater() {
    co_await engine::Wait::Seconds(kNextRewardDelaySeconds);
    // This routine is about to end, so its handle is cleared before the refresh and no longer
    // stands for a pending delay.
    refreshCoroutine = {};
    Refresh();
}

void CoinRewardCountdownUI::Refresh() {
    // Rewards destroyed in the meantime are dropped first, so the front entry used below is a live
    // one.
    std::erase_if(rewardIndicatorList, [](const engine::Ref<CoinRewardIndicatorUI>& r) { return !r; });
    if (rewardIndicatorList.empty()) {
        coinRewardUI = {};
        isCollected = true;
        Show(false);
        return;
    }
    coinRewardUI = rewardIndicatorList.front();
    isCollected = false;
    targetDistance = coinRewardUI->transform().position().x;
    if (!distanceUI) distanceUI = engine::Engine::Current().FindObjectOfType<DistanceUI>();
    Show(true);
    // The old follower is stopped first, so two loops never write the label side by side.
    StopRoutine(updateCoroutine);
    updateCoroutine = StartRoutine(Follow());
}

// Writes once at once and then every 0.1 seconds; the loop has no end of its own and runs until
// its handle is stopped.
engine::Routine CoinRewardCountdownUI::Follow() {
    while (true) {
        ShowDistance();
        co_await engine::Wait::Seconds(kRefreshSeconds);
    }
}

void CoinRewardCountdownUI::ShowDistance() {
    engine::Text* label = countdownLabel.Get();
    if (!label) return;
    if (isCollected) {
        label->text = "0";
        return;
    }
    const float driven = distanceUI ? distanceUI->distance : 0;
    // The fraction is cut off: a target of 1500 with 320.5 driven leaves 1179.5 and shows 1179.
    // Without a distance counter the driven part counts as 0.
    label->text = CorvaneUtilities::ToFormattedThousands(int64_t(targetDistance - driven));
}

// The collected reward's own id is recorded, even when another one is being counted down to.
void CoinRewardCountdownUI::Collect(CoinRewardIndicatorUI* collected) {
    if (!collected) {
        engine::Log::Error("CoinReward is null");
        return;
    }
    StopRoutine(updateCoroutine);
    if (auto common = Common()) common->CollectCoinReward(collected->coinRewardId);
    LogManager::LogCustom("CoinReward_" + std::to_string(collected->coinRewardId));
    Show(false);
    // A delay still running is replaced, so collections at 10 and 11 seconds lead to one refresh
    // at 13, not to one at 12 as well.
    StopRoutine(refreshCoroutine);
    refreshCoroutine = StartRoutine(RefreshLater());
}

void CoinRewardCountdownUI::Show(bool shown) {
    if (engine::Image* image = coinImage.Get()) image->gameObject()->SetActive(shown);
    if (engine::Text* label = countdownLabel.Get()) label->gameObject()->SetActive(shown);
}

}  // namespace velmora
