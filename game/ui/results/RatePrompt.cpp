/*
 * Decides whether a results button should ask for a rating, and opens that pop-up. A positive
 * check is also a commitment: it saves the play count, so callers should follow it with Open.
 */
#include "game/ui/results/RatePrompt.h"

#include "game/core/GameManager.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "game/core/logging/LogManager.h"
#include "game/core/popups/PopUpManager.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/level/LevelManager.h"

namespace velmora {
namespace {

template <class T> std::shared_ptr<T> Record() {
    return DataManager::IsManagerActive() ? DataManager::Instance()->GetData<T>() : nullptr;
}

}  // namespace

int RatePrompt::TotalPlayCount() {
    return LevelManager::IsManagerActive() ? LevelManager::Instance()->GetTotalPlayCount() : 0;
}

bool RatePrompt::CheckRateUsPeriod(bool isHighScore) {
    auto common = Record<CommonData>();
    if (!common || !GameManager::IsManagerActive()) return false;
    const RateUsInfo& rule = GameManager::Instance()->firebaseSettings.RateUsInfo;
    if (common->lastRatedVersion && !common->lastRatedVersion->empty()) return false;
    int played = TotalPlayCount();
    // The period must be exceeded, not just reached: with the last mark at 12 and a period of 5,
    // 17 plays say no and 18 say yes.
    if (played <= common->rateUsValue + rule.AskPeriod) return false;
    if (rule.OnlyAskAfterHighscore && !isHighScore) return false;
    // Marked only after every condition has passed, so a run refused for lacking a high score does
    // not use up the period.
    common->rateUsValue = played;
    DataManager::Instance()->SaveData();
    return true;
}

void RatePrompt::Open(const std::string& rateSource) {
    LogManager::LogCustom("RateUs_Opened", {{"RateSource", rateSource}});
    PopUpManager::Instance()->CreatePoolablePopUp(VelmoraPrefabConstants::POPUP_RATE_2);
}

}  // namespace velmora
