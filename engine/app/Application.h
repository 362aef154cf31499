#pragma once
// Brings an engine up (data directory, stored preferences, resources, scenes), runs frames through a
// host — headless at a fixed 1/60 s, or a window — and takes it down again.
#include "engine/core/Engine.h"
#include "engine/json/FieldTable.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class RenderModule;

struct ApplicationOptions {
    bool headless = true;
    int64_t frames = -1;                      // -1: until quit
    std::optional<uint32_t> seed;             // seeds the engine's generator; deterministic headless runs
    std::filesystem::path dataDir;            // empty: $XDG_DATA_HOME/velmora or ~/.local/share/velmora
    std::filesystem::path resourceDir;        // the resources/ folder
    std::string firstScene;                   // empty: the one named in "Json/Application"
    std::filesystem::path screenshot;         // written after the last frame when set
    // Every frame covers one fixed step of game time, as headless frames do, whatever the display took:
    // a window then runs the same frames as a headless run (a recorded drive replays exactly).
    bool steadyFrames = false;
};

// Where frames come from and go to. The headless host is the engine's own; a window host lives in the
// SDL back end.
class AppHost {
public:
    virtual ~AppHost() = default;
    virtual void Attach(Engine& /*engine*/) {}
    // Reads the platform's events into the engine; false once the user has closed the application.
    virtual bool PumpEvents(Engine& /*engine*/) { return true; }
    virtual double FrameDelta() = 0;  // seconds of real time this frame covers
    virtual void Present() {}
    virtual bool SaveScreenshot(const std::filesystem::path& /*file*/) { return false; }
};

class HeadlessHost : public AppHost {
public:
    double FrameDelta() override { return 1.0 / 60.0; }
};

struct ApplicationConfig {
    std::string firstScene = "Loading";
    std::string title = "Velmora";
    std::string icon;  // the window's icon: a resource path to an SVG ("Sprites/AppIcon"); empty: none
    int width = 720;
    int height = 1280;
    static void Fields(FieldTable<ApplicationConfig>& t) {
        t.Add("firstScene", &ApplicationConfig::firstScene).Add("title", &ApplicationConfig::title);
        t.Add("icon", &ApplicationConfig::icon);
        t.Add("width", &ApplicationConfig::width).Add("height", &ApplicationConfig::height);
    }
};

class Application {
public:
    explicit Application(ApplicationOptions options);
    ~Application();

    Engine& engine() { return *engineInstance; }
    const ApplicationConfig& config() const { return appConfig; }
    const ApplicationOptions& options() const { return opts; }

    // Loads the first scene and runs frames until the frame count is reached or the host or game quits.
    // Answers the number of frames run.
    int64_t Run(AppHost& host);
    // Run in pieces, for a host that calls each frame itself (a browser): Begin, then Step until it answers
    // false, then End.
    void Begin(AppHost& host);
    bool Step(AppHost& host);
    int64_t End(AppHost& host);

    static std::filesystem::path DefaultDataDir();

private:
    void SaveLastFrame(AppHost& host, RenderModule& render);

    ApplicationOptions opts;
    ApplicationConfig appConfig;
    std::unique_ptr<Engine> engineInstance;
    int64_t framesRun = 0;
};

}  // namespace engine
