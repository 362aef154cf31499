/*
 * Forwards events to an AnalyticsService by name alone. The constructor settles which service is
 * used and initializes it before an event can arrive; if there is none, events are dropped.
 */
#include "game/core/logging/GameAnalyticsLogHelper.h"

#include "game/core/logging/LogCorvaneConstants.h"
#include "game/platform/AnalyticsService.h"

namespace velmora {

GameAnalyticsLogHelper::GameAnalyticsLogHelper(std::shared_ptr<AnalyticsService> analytics)
    : LoggerBase("GameAnalytics"), service(analytics ? std::move(analytics) : LocalAnalytics::InDataDirectory()) {
    if (service) service->Initialize();
}

void GameAnalyticsLogHelper::LogCustom(const std::string& eventName, const LogParameters&) {
    if (service) service->NewDesignEvent(eventName);
}

// The achievement's name is not passed on: each unlock is sent as the same event.
void GameAnalyticsLogHelper::LogUnlockAchievement(const std::string&, const LogParameters& logDict) {
    LogCustom(LogCorvaneConstants::EVENT_ACHIEVEMENT_UNLOCKED, logDict);
}

}  // namespace velmora
