#pragma once
// An analytics service as the event log sees it. Every operation is empty here; a logger overrides the
// kinds of event its service takes.
#include "game/core/logging/LogValue.h"

#include <string>

namespace velmora {

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void LogAchieveLevel(const std::string& level, const LogParameters& logDict) = 0;
    virtual void LogCustom(const std::string& eventName, const LogParameters& parameters) = 0;
    virtual void LogRating(const std::string& contentName, const std::string& contentType, const std::string& contentId,
                           const LogParameters& customAttributes) = 0;
    virtual void LogShare(const std::string& method, const std::string& contentName, const std::string& contentType,
                          const std::string& contentId, const LogParameters& customAttributes) = 0;
    virtual void LogUnlockAchievement(const std::string& achievement, const LogParameters& logDict) = 0;
};

class LoggerBase : public ILogger {
public:
    explicit LoggerBase(std::string name) : loggerName(std::move(name)) {}

    void LogAchieveLevel(const std::string&, const LogParameters&) override {}
    void LogCustom(const std::string&, const LogParameters&) override {}
    void LogRating(const std::string&, const std::string&, const std::string&, const LogParameters&) override {}
    void LogShare(const std::string&, const std::string&, const std::string&, const std::string&,
                  const LogParameters&) override {}
    void LogUnlockAchievement(const std::string&, const LogParameters&) override {}
    virtual void LogTutorialCompleted() {}

    const std::string loggerName;  // a registry holds one logger per name
};

}  // namespace velmora
