/*
 * Builds one JSON object per design event and appends it to the file as a line. Initialize makes
 * the folder and has to run before the first event if the folder may not exist yet. The first
 * failed append turns the object quiet for good.
 */
#include "game/platform/AnalyticsService.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/json/JsonValue.h"
#include "game/platform/Platform.h"

#include <chrono>
#include <fstream>

namespace velmora {

std::shared_ptr<LocalAnalytics> LocalAnalytics::InDataDirectory() {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    // Callers must be ready for null here.
    if (!e || e->dataDirectory.empty()) return nullptr;
    return std::make_shared<LocalAnalytics>(e->dataDirectory / kFileName);
}

void LocalAnalytics::Initialize() {
    // The error code keeps a failure from throwing; a folder that could not be made shows up at
    // the first append.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
}

void LocalAnalytics::NewDesignEvent(const std::string& eventName) {
    engine::JsonDocument doc;
    engine::JsonOut out(doc.value());
    out.MakeObject();
    out.Member("type").String("design");
    out.Member("eventId").String(eventName);
    auto now = Platform::Info().Now().time_since_epoch();
    out.Member("unixMs").Integer(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    // Without a running engine the member is left out, so a reader of the file must not count on
    // it.
    if (engine::Engine::CurrentOrNull()) out.Member("frame").Integer(int64_t(engine::Time::frameCount()));
    Append(doc.Dump());
}

void LocalAnalytics::Append(const std::string& line) {
    if (failed) return;
    // Opened per event and closed on return, so a developer following the file sees each line
    // right after its event.
    std::ofstream stream(file, std::ios::app);
    if (stream) stream << line << '\n';
    if (!stream) {
        failed = true;
        engine::Log::Error("Analytics: cannot append to {}", file.string());
    }
}

}  // namespace velmora
