#pragma once
// The game's event log: one entry point per kind of event, passed on to every registered logger in the
// order they were registered. The registry belongs to the running engine (one per run; fresh per test).
#include "game/core/logging/LoggerBase.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora {

class LogManager {
public:
    using LoggerList = std::vector<std::shared_ptr<LoggerBase>>;

    // Appends unless a logger of the same name is registered already; a missing logger is ignored.
    static void AddLogger(std::shared_ptr<LoggerBase> logger);
    static void AddLoggers(const LoggerList& lgList);
    static const LoggerList& loggerList();

    static void LogCustom(const std::string& eventName, const LogParameters& parameters = {});
    static void LogShare(const std::string& method, const std::string& contentName, const std::string& contentType,
                         const std::string& contentId, const LogParameters& customAttributes = {});
    static void LogRating(const std::string& contentName, const std::string& contentType, const std::string& contentId,
                          const LogParameters& customAttributes = {});
    static void LogAchieveLevel(const std::string& level);
    static void LogUnlockAchievement(const std::string& achievement);
};

}  // namespace velmora
