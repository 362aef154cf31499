#pragma once
// The place frames are shown: a resizable, high-DPI window with an SDL renderer, or (headless) SDL's
// software renderer on an off-screen surface, which draws the same pixels on every run. Attach() hands the
// engine its render device, window input and sound; PollEvents() feeds input and turns window events into
// pause/focus/quit notices. Keys: F11 fullscreen, F12 screenshot, F3 debug overlay.
#include "engine/input/InputEvent.h"
#include "engine/render/RenderDevice.h"
#include "engine/sdl/WindowFit.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Engine;
class AudioMixer;

struct DisplayOptions {
    bool headless = false;
    int width = 1280;              // window size in points, or the surface size in pixels when headless
    int height = 720;
    std::string title = "Velmora";
    std::filesystem::path icon;    // the window's icon, an SVG file; empty: the system's own (windowed only)
    bool fullscreen = false;
    // Windowed: width x height is a shape, opened at the largest of it that fits the display's usable area.
    bool fitToDisplay = false;
    bool vsync = true;
    bool softwareRenderer = false; // a window drawn by the software renderer too (reference pixels)
    bool audio = true;             // open a sound device (windowed only; headless is always silent)
    bool mouseAsTouch = false;     // the left mouse button also acts as a finger (see InputModule)
    std::filesystem::path screenshotDir = ".";  // where F12 saves
};

class Display {
public:
    // Null (with the reason in the log) when SDL cannot make what was asked.
    static std::unique_ptr<Display> Open(const DisplayOptions& options);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    void Attach(Engine& engine);   // render device, input, mixer; undone when either goes away
    void Detach();

    void PollEvents();             // input events -> the engine's input; window events -> notices; the sleep time-out
    // Queues a left-button MouseDown, MouseMove or MouseUp at a window point (top-left origin, in points, as
    // the system reports it) on SDL's own queue for the next PollEvents(). False headless or for other kinds.
    bool PostMouseEvent(InputEvent::Kind kind, int x, int y);
    void Present();                // shows the frame (saves a screenshot asked for with F12 first)
    // Waits out the rest of the frame when vsync does not; answers the seconds since the previous call.
    double PaceFrame(int targetFps);

    bool Screenshot(const std::filesystem::path& file);  // PNG of the frame drawn so far
    void SetFullscreen(bool on);
    void ToggleFullscreen() { SetFullscreen(!fullscreen()); }
    bool fullscreen() const;
    bool screenMaySleep() const;    // the system's screen saver and sleep are allowed
    WindowSize windowedSize() const;  // the window's last size in points out of fullscreen; zero headless
    bool headless() const;
    std::string rendererName() const;  // SDL's name of the renderer drawing: "software", "opengl", ...
    int width() const;             // drawable pixels
    int height() const;
    RenderDevice& device();
    std::shared_ptr<AudioMixer> mixer() const;

    struct State;

private:
    explicit Display(std::unique_ptr<State> state);
    void HandleWindowEvent(const void* sdlEvent);
    void ApplySleepTimeout();
    void HandleKey(const void* sdlEvent, bool down);
    std::unique_ptr<State> s;
};

// The first display's area left to windows (less panels and docks); zero when unknown.
WindowSize UsableDisplayArea();

// The image codec and the font back end alone, for tools and tests that draw without a display.
void InstallSdlCodecs();

}  // namespace engine
