#pragma once
// The logger start-up registers: custom events become design events of the analytics service.
#include "game/core/logging/LoggerBase.h"

#include <memory>

namespace velmora {

class AnalyticsService;

class GameAnalyticsLogHelper : public LoggerBase {
public:
    // Without a service of its own it uses the local stand-in in the data directory.
    explicit GameAnalyticsLogHelper(std::shared_ptr<AnalyticsService> service = nullptr);

    // The parameters are not sent: design events carry only their name.
    void LogCustom(const std::string& eventName, const LogParameters& parameters) override;
    void LogUnlockAchievement(const std::string& achievement, const LogParameters& logDict) override;

private:
    std::shared_ptr<AnalyticsService> service;
};

}  // namespace velmora
