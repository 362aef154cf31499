#pragma once
// The engine's error log: levels, one process-wide sink stack, and a capture sink for tests.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

std::string_view ToString(LogLevel level);

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

namespace Log {
void Write(LogLevel level, std::string_view message);
void SetMinimumLevel(LogLevel level);  // messages below it are dropped before formatting reaches a sink

template <class... A> void Debug(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...)); }
template <class... A> void Info(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...)); }
template <class... A> void Warning(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...)); }
template <class... A> void Error(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...)); }
}  // namespace Log

// Installs itself as the sink for its lifetime and keeps every message; nests, restoring the previous sink.
class LogCapture : public LogSink {
public:
    struct Entry {
        LogLevel level;
        std::string message;
    };
    explicit LogCapture(bool echo = false);
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogLevel level, std::string_view message) override;
    const std::vector<Entry>& Entries() const { return entries; }
    bool Contains(std::string_view text, LogLevel atLeast = LogLevel::Debug) const;
    int Count(LogLevel level) const;
    void Clear() { entries.clear(); }

private:
    std::vector<Entry> entries;
    LogSink* previous;
    bool echo;
};

}  // namespace engine
