#pragma once
// The general player record: session counts, one-time flags, owned cars and maps, rewards, tutorials.
#include "game/core/data/BaseData.h"
#include "game/core/data/DailyBonusData.h"
#include "game/core/data/TutorialInfoData.h"
#include "game/core/settings/MapType.h"

#include "engine/json/FieldTable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class FirebaseSettings;
struct CoinReward;

class CommonData : public BaseData {
public:
    CommonData() { sendToPlayfab = true; }

    int sessionCount = 0;
    int rateUsValue = 0;
    bool isFirstInstall = false;  // true once the garage has started
    bool isEasterEggTriggered = false;
    bool isPlayerNameChanged = false;
    bool isMaxLineTweenShowed = false;
    bool isSoundEnabled = true;
    std::optional<std::string> lastRatedVersion;
    int64_t lastShareDate = 0;  // Unix seconds
    bool isSharedOnFacebook = false;
    bool isLikedOnFacebook = false;
    bool isFriendInvited = false;
    int64_t unlockNextCarSuggestionDate = 0;  // Unix seconds
    bool isCrossPromotionShowed = false;
    std::vector<int> unlockedCarList;
    std::vector<int> collectedCoinRewards;
    DailyBonusData dailyBonusData;
    std::vector<MapType> unlockedMaps;
    std::optional<std::string> Version;
    std::vector<TutorialInfoData> tutorialInfoList;
    int64_t shareAndUnlockActivationDate = 0;  // Unix seconds

    void UnlockMap(MapType mapType);
    bool IsMapUnlocked(MapType mapType) const;
    void AddUnlockedCar(int carId);
    bool IsCarUnlocked(int carId) const;
    void CollectCoinReward(int coinRewardId);
    // The first reward of the settings' list not collected yet, or null.
    const CoinReward* GetNextCoinReward(const FirebaseSettings& settings) const;
    bool HasCoinRewardAvailable(const FirebaseSettings& settings) const;
    TutorialInfoData* GetTutorialInfo(TutorialType tutorialType);
    bool IsTutorialCompleted(TutorialType tutorialType) const;
    void CompleteTutorial(TutorialType tutorialType);

    static void Fields(engine::FieldTable<CommonData>& t);
};

}  // namespace velmora
