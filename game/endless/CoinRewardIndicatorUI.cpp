/*
 * Runs one distance coin reward from its look-up to its payment. StartUp finds the settings record
 * for coinRewardId, checks that the reward belongs on this drive and registers it with the
 * countdown, or destroys the object. From then on the first touch by a car or wheel leads to
 * Collect, which pays the coins and tells the achievements, the drive recorder and the countdown.
 * isReady and isCollected together limit payment to the time in between.
 */
#include "game/endless/CoinRewardIndicatorUI.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioConstants.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/economy/AchievementManager.h"
#include "game/economy/InventoryManager.h"
#include "game/endless/CoinRewardCountdownUI.h"
#include "game/level/DriveRecorder.h"
#include "game/level/ReplayManager.h"

#include <algorithm>

namespace velmora {

void CoinRewardIndicatorUI::Fields(engine::FieldTable<CoinRewardIndicatorUI>& t) {
    t.Add("coinRewardId", &CoinRewardIndicatorUI::coinRewardId)
        .Add("countdownUI", &CoinRewardIndicatorUI::countdownUI)
        .Add("background", &CoinRewardIndicatorUI::background);
}

engine::Routine CoinRewardIndicatorUI::StartUp() {
    // The settings are read through the GameManager instance below, so the routine must not go on
    // before it is active.
    co_await GameManager::WaitForActivation();
    const CoinReward* reward = nullptr;
    // The loop runs to the end, so if two records share the id the later one is used.
    for (const CoinReward& r : GameManager::Instance()->firebaseSettings.CoinRewardList)
        if (r.Id == coinRewardId) reward = &r;
    if (!reward || !StandsOnThisDrive(*reward)) {
        // isReady is still false here, so a reward that is being removed can neither be collected
        // nor be gathered by the countdown.
        engine::Destroy(gameObject());
        co_return;
    }
    selectedCoinReward = *reward;
    // Set before registering: from here on a touch pays, and a restart of the countdown counts
    // this reward as waiting.
    isReady = true;
    if (!countdownUI) countdownUI = engine::Engine::Current().FindObjectOfType<CoinRewardCountdownUI>();
    if (CoinRewardCountdownUI* countdown = countdownUI.Get()) countdown->AddRewardIndicator(this);
}

// A watched replay meets the rewards its run was paid, whatever the player has collected since.
bool CoinRewardIndicatorUI::StandsOnThisDrive(const CoinReward& reward) const {
    // A replay goes by the ids stored with the watched run: with 2 and 5 stored, reward 5 stands
    // and reward 3 is removed, even if the player has never collected 3.
    if (ReplayManager::IsManagerActive() && ReplayManager::Instance()->IsWatching()) {
        const std::vector<int>& paid = ReplayManager::Instance()->watching->coinRewards;
        return std::find(paid.begin(), paid.end(), reward.Id) != paid.end();
    }
    return !CoinRewardCountdownUI::IsCoinRewardCollected(reward);
}

// Every part of the car may enter in the same step: the first one collects.
void CoinRewardIndicatorUI::OnTriggerEnter2D(engine::Collider2D& other) {
    // This also turns away a touch that comes before StartUp has finished, when no amount is known
    // yet.
    if (!IsWaiting()) return;
    const engine::GameObject& body = *other.gameObject();
    if (body.CompareTag(VelmoraConstants::TAG_CAR) || body.CompareTag(VelmoraConstants::TAG_WHEEL)) Collect();
}

void CoinRewardIndicatorUI::Collect() {
    // Set before anything is paid, so the next part of the car to enter is stopped by IsWaiting.
    isCollected = true;
    if (AudioManager::IsManagerActive()) AudioManager::Instance()->PlayAudioEffect(AudioConstants::AUDIO_KEY_EFFECT_COIN_COLLECT);
    InventoryManager::Instance()->IncreaseInventoryItem(InventoryItemType::Coin, selectedCoinReward.Amount);
    AchievementManager::Report(TaskTypes::CollectXCoins, selectedCoinReward.Amount);
    if (auto* recorder = engine::Engine::Current().FindObjectOfType<DriveRecorder>()) recorder->CoinRewardPaid(selectedCoinReward.Id);
    // The countdown also records the id as collected, which is what StandsOnThisDrive looks up on
    // a later drive.
    if (CoinRewardCountdownUI* countdown = countdownUI.Get()) countdown->RemoveRewardIndicator(this);
    if (engine::GameObject* decoration = background.Get()) engine::Destroy(decoration);
}

}  // namespace velmora
