#pragma once
// Frames shown on an SDL display: a window, or the off-screen software surface of a headless run (which
// advances a fixed 1/60 s per frame so runs repeat exactly). A window's size and fullscreen are kept in the
// plain preferences for the next run.
#include "engine/app/Application.h"
#include "engine/sdl/Display.h"

#include <memory>

namespace engine {

class DisplayHost : public AppHost {
public:
    // Null when the display cannot open (the reason is logged).
    static std::unique_ptr<DisplayHost> Open(const DisplayOptions& options);
    // The display a run of the application opens: its configured shape fitted to the screen, or headless an
    // off-screen surface of half that size (quick, and the same pixels on every run).
    static DisplayOptions OptionsFor(const Application& app);
    ~DisplayHost() override;

    static constexpr const char* WINDOW_WIDTH_KEY = "WindowWidth";
    static constexpr const char* WINDOW_HEIGHT_KEY = "WindowHeight";
    static constexpr const char* WINDOW_FULLSCREEN_KEY = "WindowFullscreen";

    void Attach(Engine& engine) override;
    bool PumpEvents(Engine& engine) override;
    double FrameDelta() override;
    void Present() override { display->Present(); }
    bool SaveScreenshot(const std::filesystem::path& file) override { return display->Screenshot(file); }

private:
    explicit DisplayHost(std::unique_ptr<Display> display) : display(std::move(display)) {}
    std::unique_ptr<Display> display;
    Engine* engine = nullptr;
};

}  // namespace engine
