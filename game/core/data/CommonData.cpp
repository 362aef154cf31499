/*
 * Implements the queries and changes on the common player record over plain vectors. Cars, maps
 * and collected rewards go through the same two helpers, so adding a value twice leaves one entry
 * and every lookup is a linear scan. The reward queries compare the collected ids with the list
 * held by the settings. Changes stay in memory until DataManager writes the record.
 */
#include "game/core/data/CommonData.h"

#include "game/core/settings/FirebaseSettings.h"

#include <algorithm>

namespace velmora {
namespace {

template <class T> bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
template <class T> void AddOnce(std::vector<T>& list, const T& value) {
    if (!Contains(list, value)) list.push_back(value);
}

}  // namespace

void CommonData::UnlockMap(MapType mapType) { AddOnce(unlockedMaps, mapType); }
bool CommonData::IsMapUnlocked(MapType mapType) const { return Contains(unlockedMaps, mapType); }
void CommonData::AddUnlockedCar(int carId) { AddOnce(unlockedCarList, carId); }
bool CommonData::IsCarUnlocked(int carId) const { return Contains(unlockedCarList, carId); }
void CommonData::CollectCoinReward(int coinRewardId) { AddOnce(collectedCoinRewards, coinRewardId); }

const CoinReward* CommonData::GetNextCoinReward(const FirebaseSettings& settings) const {
    // List order decides, not the size of the id: with rewards 1, 2, 3 in the list and 1 and 3
    // collected, 2 is returned. The pointer goes into the settings' own list and must not outlive
    // it.
    for (const CoinReward& reward : settings.CoinRewardList)
        if (!Contains(collectedCoinRewards, reward.Id)) return &reward;
    return nullptr;
}

bool CommonData::HasCoinRewardAvailable(const FirebaseSettings& settings) const {
    return GetNextCoinReward(settings) != nullptr;
}

// The pointer goes into tutorialInfoList; CompleteTutorial can grow that vector, which invalidates
// it.
TutorialInfoData* CommonData::GetTutorialInfo(TutorialType tutorialType) {
    for (TutorialInfoData& info : tutorialInfoList)
        if (info.tutorialType == tutorialType) return &info;
    return nullptr;
}

bool CommonData::IsTutorialCompleted(TutorialType tutorialType) const {
    for (const TutorialInfoData& info : tutorialInfoList)
        if (info.tutorialType == tutorialType) return info.isCompleted;
    // A tutorial with no entry counts as not completed.
    return false;
}

void CommonData::CompleteTutorial(TutorialType tutorialType) {
    TutorialInfoData* info = GetTutorialInfo(tutorialType);
    // emplace_back returns the new element, so on both paths info points at an entry of the list
    // and the flag is set in one place.
    if (!info) info = &tutorialInfoList.emplace_back(TutorialInfoData{tutorialType, false});
    info->isCompleted = true;
}

void CommonData::Fields(engine::FieldTable<CommonData>& t) {
    using C = CommonData;
    // These texts name the values in saved records; after a change, a value stored under the old
    // name is no longer matched.
    t.Add("sessionCount", &C::sessionCount)
        .Add("rateUsValue", &C::rateUsValue)
        .Add("isFirstInstall", &C::isFirstInstall)
        .Add("isEasterEggTriggered", &C::isEasterEggTriggered)
        .Add("isPlayerNameChanged", &C::isPlayerNameChanged)
        .Add("isMaxLineTweenShowed", &C::isMaxLineTweenShowed)
        .Add("isSoundEnabled", &C::isSoundEnabled)
        .Add("lastRatedVersion", &C::lastRatedVersion)
        .Add("lastShareDate", &C::lastShareDate)
        .Add("isSharedOnFacebook", &C::isSharedOnFacebook)
        .Add("isLikedOnFacebook", &C::isLikedOnFacebook)
        .Add("isFriendInvited", &C::isFriendInvited)
        .Add("unlockNextCarSuggestionDate", &C::unlockNextCarSuggestionDate)
        .Add("isCrossPromotionShowed", &C::isCrossPromotionShowed)
        .Add("unlockedCarList", &C::unlockedCarList)
        .Add("collectedCoinRewards", &C::collectedCoinRewards)
        .Add("dailyBonusData", &C::dailyBonusData)
        .Add("unlockedMaps", &C::unlockedMaps)
        .Add("Version", &C::Version)
        .Add("tutorialInfoList", &C::tutorialInfoList)
        .Add("shareAndUnlockActivationDate", &C::shareAndUnlockActivationDate);
}

}  // namespace velmora
