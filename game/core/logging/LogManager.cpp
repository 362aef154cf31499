/*
 * Hands each event to the registered loggers. The static methods keep no logger list of their own:
 * they reach it through Registry, which holds it in a module of the current engine. The Log
 * methods all go through ForEachLogger, while AddLogger is the one place here that adds to the
 * list.
 */
#include "game/core/logging/LogManager.h"

#include "engine/core/Engine.h"

#include <fmt/format.h>

namespace velmora {
namespace {

struct LoggerRegistry : engine::EngineModule {
    LogManager::LoggerList loggers;
};

// Without a running engine there is nowhere to report to: the event is dropped.
LogManager::LoggerList* Registry() {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    // The pointer leads into the engine's module, so it is fetched anew for each call and must not
    // be kept beyond the engine.
    return e ? &e->GetOrAddModule<LoggerRegistry>().loggers : nullptr;
}

template <class F> void ForEachLogger(F&& call) {
    LogManager::LoggerList* loggers = Registry();
    if (!loggers) return;
    LogManager::LoggerList snapshot = *loggers;  // a logger may register another while being told
    // The copied shared pointers keep each logger alive during its call; one registered meanwhile
    // first hears the next event.
    for (const auto& logger : snapshot) call(*logger);
}

}  // namespace

// LogValue(3) is held as int64_t and gives "3", LogValue(0.5) gives "0.5". The last line is
// reached only for a double, so its std::get cannot throw.
std::string LogValue::ToString() const {
    if (auto* text = std::get_if<std::string>(&value)) return *text;
    if (auto* whole = std::get_if<int64_t>(&value)) return std::to_string(*whole);
    return fmt::format("{}", std::get<double>(value));
}

void LogManager::AddLogger(std::shared_ptr<LoggerBase> logger) {
    LoggerList* loggers = Registry();
    if (!logger || !loggers) return;
    // The first logger of a name stays. A second GameAnalyticsLogHelper, also named
    // "GameAnalytics", is dropped, so events are not reported twice.
    for (const auto& existing : *loggers)
        if (existing->loggerName == logger->loggerName) return;
    loggers->push_back(std::move(logger));
}

void LogManager::AddLoggers(const LoggerList& lgList) {
    for (const auto& logger : lgList) AddLogger(logger);
}

const LogManager::LoggerList& LogManager::loggerList() {
    // Static, so the reference returned without an engine stays valid after the call.
    static const LoggerList none;
    LoggerList* loggers = Registry();
    return loggers ? *loggers : none;
}

void LogManager::LogCustom(const std::string& eventName, const LogParameters& parameters) {
    ForEachLogger([&](LoggerBase& l) { l.LogCustom(eventName, parameters); });
}

void LogManager::LogShare(const std::string& method, const std::string& contentName, const std::string& contentType,
                          const std::string& contentId, const LogParameters& customAttributes) {
    ForEachLogger([&](LoggerBase& l) { l.LogShare(method, contentName, contentType, contentId, customAttributes); });
}

void LogManager::LogRating(const std::string& contentName, const std::string& contentType, const std::string& contentId,
                           const LogParameters& customAttributes) {
    ForEachLogger([&](LoggerBase& l) { l.LogRating(contentName, contentType, contentId, customAttributes); });
}

void LogManager::LogAchieveLevel(const std::string& level) {
    // This entry point takes no attributes, so loggers get an empty set.
    ForEachLogger([&](LoggerBase& l) { l.LogAchieveLevel(level, {}); });
}

void LogManager::LogUnlockAchievement(const std::string& achievement) {
    ForEachLogger([&](LoggerBase& l) { l.LogUnlockAchievement(achievement, {}); });
}

}  // namespace velmora
