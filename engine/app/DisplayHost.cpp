/*
 * Joins the application's frame loop to an SDL display and carries a window's size from one run to
 * the next. OptionsFor turns the application's configuration into display options, Open lays a
 * remembered window over them, and the destructor stores the size and fullscreen flag that a later
 * Open reads. The host must therefore be destroyed while the preferences are still open, before
 * the Application that closes them.
 */
#include "engine/app/DisplayHost.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/Prefs.h"

namespace engine {
namespace {

// The player's last window, when there is one: it wins over the fitted shape.
DisplayOptions WithRememberedWindow(DisplayOptions options) {
    if (options.headless || !Prefs::IsOpen() || !PlayerPrefs::HasKey(DisplayHost::WINDOW_WIDTH_KEY)) return options;
    const int width = PlayerPrefs::GetInt(DisplayHost::WINDOW_WIDTH_KEY);
    const int height = PlayerPrefs::GetInt(DisplayHost::WINDOW_HEIGHT_KEY);
    if (width <= 0 || height <= 0) {
        Log::Warning("Stored window size {}x{} ({}, {}) is not usable: the window opens at its fitted size", width, height,
                     DisplayHost::WINDOW_WIDTH_KEY, DisplayHost::WINDOW_HEIGHT_KEY);
        return options;
    }
    const WindowSize size = ShrinkToFit({width, height}, UsableDisplayArea());  // the display may have shrunk
    options.width = size.width;
    options.height = size.height;
    // The size is the player's own and already shrunk to the usable area, so it is not to be
    // fitted a second time.
    options.fitToDisplay = false;
    options.fullscreen = PlayerPrefs::GetInt(DisplayHost::WINDOW_FULLSCREEN_KEY) != 0;
    return options;
}

}  // namespace

std::unique_ptr<DisplayHost> DisplayHost::Open(const DisplayOptions& options) {
    auto display = Display::Open(WithRememberedWindow(options));
    if (!display) return nullptr;
    return std::unique_ptr<DisplayHost>(new DisplayHost(std::move(display)));
}

DisplayOptions DisplayHost::OptionsFor(const Application& app) {
    DisplayOptions display;
    display.headless = app.options().headless;
    display.width = app.config().width;
    display.height = app.config().height;
    display.title = app.config().title;
    if (const std::string& icon = app.config().icon; !icon.empty() && !display.headless) {
        constexpr std::string_view svg[] = {".svg"};
        if (auto file = Resources::Locate(icon, svg)) display.icon = *file;
        else Log::Error("Window icon {} (Json/Application) is not among the resources", icon);
    }
    display.fitToDisplay = true;  // the configured size is the phone's shape
    // The default 720x1280 becomes 360x640 here.
    if (display.headless) {
        display.width /= 2;
        display.height /= 2;
    }
    return display;
}

// The body runs before the display member is destroyed, so the window can still be asked for its
// size.
DisplayHost::~DisplayHost() {
    const WindowSize size = display->windowedSize();
    if (display->headless() || !Prefs::IsOpen() || size.width <= 0 || size.height <= 0) return;
    PlayerPrefs::SetInt(WINDOW_WIDTH_KEY, size.width);
    PlayerPrefs::SetInt(WINDOW_HEIGHT_KEY, size.height);
    PlayerPrefs::SetInt(WINDOW_FULLSCREEN_KEY, display->fullscreen() ? 1 : 0);
    PlayerPrefs::Save();
}

void DisplayHost::Attach(Engine& e) {
    engine = &e;
    display->Attach(e);
}

bool DisplayHost::PumpEvents(Engine& e) {
    display->PollEvents();
    // Read after polling, so a quit raised by these events stops Application::Step before it runs
    // another frame.
    return !e.QuitRequested();
}

double DisplayHost::FrameDelta() {
    if (display->headless()) return 1.0 / 60.0;
    // Until Attach has run there is no engine to ask, and the pace falls back to 60 frames a
    // second.
    return display->PaceFrame(engine ? engine->time().targetFrameRate : 60);
}

}  // namespace engine
