#pragma once
// The analytics service behind the event log. The game ships a local stand-in that appends every design
// event to a file as one JSON line, so a developer can watch what the game reports.
#include <filesystem>
#include <memory>
#include <string>

namespace velmora {

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void Initialize() = 0;
    virtual void NewDesignEvent(const std::string& eventName) = 0;
};

class LocalAnalytics : public AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit LocalAnalytics(std::filesystem::path file) : file(std::move(file)) {}
    // The file in the running engine's data directory; none without one.
    static std::shared_ptr<LocalAnalytics> InDataDirectory();

    void Initialize() override;
    // Appends {"type":"design","eventId":...,"unixMs":...,"frame":...}.
    void NewDesignEvent(const std::string& eventName) override;
    const std::filesystem::path& path() const { return file; }

private:
    void Append(const std::string& line);

    std::filesystem::path file;
    bool failed = false;  // reported once, then quiet
};

}  // namespace velmora
