/*
 * Sends log messages to the one current sink, stderr by default. A LogCapture swaps itself in on
 * construction and puts the earlier sink back on destruction, so captures must end in the reverse
 * order of their creation. The sink pointer and minimum level are plain globals shared by the
 * whole process.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

class StderrSink : public LogSink {
public:
    void Write(LogLevel level, std::string_view message) override {
        // Views need not end in a null, so the lengths are passed as precisions.
        std::fprintf(stderr, "[%.*s] %.*s\n", int(ToString(level).size()), ToString(level).data(),
                     int(message.size()), message.data());
    }
};

StderrSink stderrSink;
LogSink* currentSink = &stderrSink;
LogLevel minimumLevel = LogLevel::Info;

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    // The minimum level applies only to stderr: a capture also receives Debug messages while the
    // minimum is Info.
    if (level < minimumLevel && currentSink == &stderrSink) return;
    currentSink->Write(level, message);
}

void Log::SetMinimumLevel(LogLevel level) { minimumLevel = level; }

LogCapture::LogCapture(bool echo) : previous(currentSink), echo(echo) { currentSink = this; }

LogCapture::~LogCapture() { currentSink = previous; }

void LogCapture::Write(LogLevel level, std::string_view message) {
    entries.push_back({level, std::string(message)});
    // Goes straight to stderr, past the minimum level.
    if (echo) stderrSink.Write(level, message);
}

bool LogCapture::Contains(std::string_view text, LogLevel atLeast) const {
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) {
        return e.level >= atLeast && e.message.find(text) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return int(std::count_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.level == level; }));
}

}  // namespace engine
