/*
 * Opens an SDL window, or an off-screen surface for headless runs, and ties it to an engine.
 * Opening builds the renderer, then the render device on top of it, then the mixer if sound is
 * wanted; attaching lends these to the engine's modules, and detaching takes them back. Per frame,
 * events are polled and passed on as input or application notices, the picture is presented and
 * the frame is paced. All of it works on one shared state object, whose window is null when
 * headless, and many methods test for that.
 */
#include "engine/sdl/Display.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderModule.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlMixer.h"
#include "engine/sdl/SdlRenderDevice.h"
#include "engine/sdl/SdlRuntime.h"

#include <SDL.h>

#include <ctime>
#include <fstream>
#include <sstream>

namespace engine {

struct Display::State {
    DisplayOptions options;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // headless target
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderDevice> device;
    std::shared_ptr<SdlMixer> mixer;
    Engine* engine = nullptr;
    // What the renderer reports after creation, not what the options asked for; PaceFrame leaves
    // the waiting to the renderer when it is set.
    bool vsync = false;
    bool minimized = false;
    bool screenshotRequested = false;
    // Performance counter reading at the end of the last PaceFrame, or at opening before the first
    // one.
    uint64_t lastCounter = 0;
    // Last size seen outside fullscreen, so it survives a spell in fullscreen.
    WindowSize windowed;
    bool screenSaverHeld = false;  // the game asked the screen never to sleep

    // Order matters: the device uses the renderer, and the renderer draws into the surface or
    // window, so each goes before what it stands on. The tests also let a half-opened state be
    // torn down after a failure.
    ~State() {
        if (screenSaverHeld) SDL_EnableScreenSaver();
        device.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
    }
};

namespace {
// The software renderer draws straight into the surface, so this needs no window and does not
// start the video subsystem.
bool OpenHeadless(Display::State& s) {
    s.surface = SDL_CreateRGBSurfaceWithFormat(0, s.options.width, s.options.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s.surface) return false;
    s.renderer = SDL_CreateSoftwareRenderer(s.surface);
    return s.renderer != nullptr;
}

// A window taller than the screen has its top and bottom cut off until the player resizes it.
WindowSize UsableWindowSize(const DisplayOptions& options) {
    WindowSize wanted{options.width, options.height};
    return options.fitToDisplay ? FitInside(wanted, UsableDisplayArea()) : wanted;
}

// The title bar is not part of the usable area the size was fitted to: take it off once it is known.
void KeepDecorationsOnScreen(SDL_Window* window, WindowSize& size) {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return;
    const WindowSize usable = UsableDisplayArea();
    // With a usable area of 1920x1040 and a title bar of 30 pixels, the inside may take up
    // 1920x1010.
    WindowSize inner = ShrinkToFit(size, {usable.width - left - right, usable.height - top - bottom});
    if (inner == size) return;
    size = inner;
    SDL_SetWindowSize(window, size.width, size.height);
    // The window was centred for its old size, so the new one has to be centred again.
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

// Drawn at the size window managers show in their switchers; a file that cannot be drawn leaves the
// system's icon, with a warning naming it.
void SetWindowIcon(SDL_Window* window, const std::filesystem::path& file) {
    constexpr int kIconPixels = 256;
    std::ifstream in(file, std::ios::binary);
    std::stringstream svg;
    svg << in.rdbuf();
    Bitmap image;
    ImageCodec* codec = ImageCodec::Current();
    if (!in || !codec || !codec->RasterizeSvg(svg.str(), kIconPixels, kIconPixels, image) || image.empty()) {
        Log::Warning("Window icon {} cannot be read as an SVG picture: the window keeps the system's icon", file.string());
        return;
    }
    // The surface borrows the pixels of image, so it must be freed while image is still alive. The
    // pitch is in bytes: 256 pixels across make 1024.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.rgba.data(), image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return Log::Warning("Window icon {}: {}", file.string(), SDL_GetError());
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

// The border check comes after creation because border sizes belong to an existing window. On
// failure, whatever was made so far stays in the state, whose destructor frees it.
bool OpenWindow(Display::State& s) {
    if (!sdl::InitVideo()) return false;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (s.options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    s.windowed = UsableWindowSize(s.options);
    s.window = SDL_CreateWindow(s.options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                s.windowed.width, s.windowed.height, flags);
    if (!s.window) return false;
    if (!s.options.icon.empty()) SetWindowIcon(s.window, s.options.icon);
    if (s.options.fitToDisplay) KeepDecorationsOnScreen(s.window, s.windowed);
    Uint32 rendererFlags = s.options.softwareRenderer ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (s.options.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    s.renderer = SDL_CreateRenderer(s.window, -1, rendererFlags);
    // Falls back to software only if an accelerated renderer was wanted; otherwise the same
    // request would just be made twice.
    if (!s.renderer && !s.options.softwareRenderer) {
        Log::Warning("No accelerated renderer ({}): drawing in software", SDL_GetError());
        s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!s.renderer) return false;
    SDL_RendererInfo info;
    // Asks the renderer it really got, since the fallback is created without the vsync flag.
    if (SDL_GetRendererInfo(s.renderer, &info) == 0) s.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // SDL sends typed text as events only while text input is on.
    SDL_StartTextInput();
    return true;
}

std::string TimestampName() {
    std::time_t now = std::time(nullptr);
    char text[32];
    // The stamp is 15 characters plus the terminator, which fits the 32 byte buffer.
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", std::localtime(&now));
    return std::string("screenshot-") + text + ".png";
}
}  // namespace

// Measures display 0 and starts video itself, so it can be asked before a window exists. Answers a
// default WindowSize when SDL cannot tell.
WindowSize UsableDisplayArea() {
    SDL_Rect usable;
    if (!sdl::InitVideo() || SDL_GetDisplayUsableBounds(0, &usable) != 0) return {};
    return {usable.w, usable.h};
}

std::unique_ptr<Display> Display::Open(const DisplayOptions& options) {
    if (!sdl::InitCore()) return nullptr;
    // Done before the window opens, because SetWindowIcon asks for the current image codec.
    InstallSdlCodecs();
    auto state = std::make_unique<State>();
    state->options = options;
    if (options.width <= 0 || options.height <= 0) {
        Log::Error("Display size {}x{} is not usable", options.width, options.height);
        return nullptr;
    }
    bool ok = options.headless ? OpenHeadless(*state) : OpenWindow(*state);
    if (!ok) {
        Log::Error("Cannot open the {}: {}", options.headless ? "off-screen surface" : "window", SDL_GetError());
        return nullptr;
    }
    // The device is told the pixel format of what it finally draws to: the surface when headless,
    // the window otherwise.
    Uint32 target = state->surface ? state->surface->format->format : SDL_GetWindowPixelFormat(state->window);
    state->device = std::make_unique<SdlRenderDevice>(state->renderer, target);
    if (!options.headless && options.audio) state->mixer = SdlMixer::Open();
    // Starts the clock here, so the first PaceFrame measures from the opening and not from zero.
    state->lastCounter = SDL_GetPerformanceCounter();
    return std::unique_ptr<Display>(new Display(std::move(state)));
}

Display::Display(std::unique_ptr<State> state) : s(std::move(state)) {}

// Detaches while the state still exists, so the engine's modules let go of the device and mixer
// before these are destroyed.
Display::~Display() { Detach(); }

// Lends the render module a plain pointer to the device, which stays owned here. Any engine
// attached earlier is released first. The module's dpi is left as it was when SDL gives no
// positive value.
void Display::Attach(Engine& engine) {
    Detach();
    s->engine = &engine;
    RenderModule& render = engine.GetOrAddModule<RenderModule>();
    render.SetDevice(s->device.get());
    float ddpi = 0;
    if (s->window && SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(s->window), &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
        render.dpi = ddpi;
    if (s->mixer) engine.GetOrAddModule<AudioModule>().SetMixer(s->mixer);
    engine.GetOrAddModule<InputModule>().mouseAsTouch = s->options.mouseAsTouch;
}

void Display::Detach() {
    if (!s->engine) return;
    // The stored engine is followed only while it is still the current one; otherwise the pointer
    // is merely dropped. Device and mixer are taken back only if the modules still hold ours, so
    // one set by somebody else stays.
    if (Engine::CurrentOrNull() == s->engine) {
        if (auto* render = s->engine->GetModule<RenderModule>(); render && render->device() == s->device.get())
            render->SetDevice(nullptr);
        if (auto* audio = s->engine->GetModule<AudioModule>(); audio && s->mixer && &audio->mixer() == s->mixer.get())
            audio->SetMixer(nullptr);
    }
    s->engine = nullptr;
}

// Empties SDL's queue. Window, quit, background and low memory events are dealt with here and go
// no further; the rest are translated and pushed to the input module when an engine is attached.
void Display::PollEvents() {
    if (!s->window) return;
    ApplySleepTimeout();
    SDL_Event e;
    sdl::PixelSpace space = sdl::PixelSpace::Of(s->window, s->renderer);
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(&e);
            continue;
        }
        if (e.type == SDL_QUIT) {
            if (s->engine) {
                // The quit notice goes out before the engine is asked to quit.
                s->engine->NotifyApplicationQuit();
                s->engine->Quit();
            }
            continue;
        }
        if (e.type == SDL_APP_WILLENTERBACKGROUND || e.type == SDL_APP_DIDENTERFOREGROUND) {
            bool paused = e.type == SDL_APP_WILLENTERBACKGROUND;
            if (s->mixer) s->mixer->SetPaused(paused);
            if (s->engine) s->engine->NotifyApplicationPause(paused);
            continue;
        }
        if (e.type == SDL_APP_LOWMEMORY) {
            if (s->engine) s->engine->NotifyApplicationLowMemory();
            continue;
        }
        // Repeats are skipped so that holding F11 toggles fullscreen once. The key still goes on
        // to the input module below.
        if (e.type == SDL_KEYDOWN && !e.key.repeat) HandleKey(&e, true);
        if (auto event = sdl::Translate(e, space); event && s->engine)
            s->engine->GetOrAddModule<InputModule>().Push(std::move(*event));
    }
}

// Calls SDL only when the wish changes. Without an engine or render module nothing is held, so the
// screen saver comes back at the next poll after a detach.
void Display::ApplySleepTimeout() {
    auto* render = s->engine ? s->engine->GetModule<RenderModule>() : nullptr;
    const bool hold = render && render->sleepTimeout == SleepTimeout::NeverSleep;
    if (hold == s->screenSaverHeld) return;
    s->screenSaverHeld = hold;
    if (hold) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

bool Display::screenMaySleep() const { return !s->window || SDL_IsScreenSaverEnabled(); }

// Puts a left button or motion event into SDL's own queue, so it takes the same path through
// PollEvents as a real one. Other kinds and headless displays are refused, and an event that SDL
// filters out or fails to queue also answers false.
bool Display::PostMouseEvent(InputEvent::Kind kind, int x, int y) {
    using K = InputEvent::Kind;
    if (!s->window || (kind != K::MouseDown && kind != K::MouseMove && kind != K::MouseUp)) return false;
    SDL_Event e{};
    if (kind == K::MouseMove) {
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(s->window);
        e.motion.x = x;
        e.motion.y = y;
    } else {
        bool down = kind == K::MouseDown;
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(s->window);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    e.common.timestamp = SDL_GetTicks();
    return SDL_PushEvent(&e) == 1;
}

void Display::HandleWindowEvent(const void* raw) {
    const auto& w = static_cast<const SDL_Event*>(raw)->window;
    Engine* engine = s->engine;
    switch (w.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        if (engine) engine->NotifyApplicationFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        if (engine) engine->NotifyApplicationFocus(false);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Fullscreen sizes are not recorded, so windowedSize keeps answering the size from before.
        if (!fullscreen()) s->windowed = {w.data1, w.data2};
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        s->minimized = true;
        if (s->mixer) s->mixer->SetPaused(true);
        if (engine) engine->NotifyApplicationPause(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // These events also come without a minimise before them, for instance when a window is
        // maximised. The flag makes sure that only a pause begun by minimising is undone here.
        if (!s->minimized) break;
        s->minimized = false;
        if (s->mixer) s->mixer->SetPaused(false);
        if (engine) engine->NotifyApplicationPause(false);
        break;
    default: break;
    }
}

// F12 only sets a flag: the picture is taken in Present, once the frame has been drawn.
void Display::HandleKey(const void* raw, bool down) {
    if (!down) return;
    SDL_Keycode key = static_cast<const SDL_Event*>(raw)->key.keysym.sym;
    if (key == SDLK_F11) ToggleFullscreen();
    else if (key == SDLK_F12) s->screenshotRequested = true;
    else if (key == SDLK_F3 && s->engine) s->engine->GetOrAddModule<RenderModule>().ToggleDebugOverlay();
}

void Display::Present() {
    if (s->screenshotRequested) {
        s->screenshotRequested = false;
        // Read before presenting, because SDL does not promise the back buffer's contents
        // afterwards.
        Screenshot(s->options.screenshotDir / TimestampName());
    }
    SDL_RenderPresent(s->renderer);
}

// Waits out the rest of the frame unless headless, synced by the renderer or without a target, and
// returns the seconds since the last call, wait included. At 60 fps a frame gets 16.67 ms; if 10
// are spent, 6.67 remain and SDL_Delay gets 6, as the fraction is cut off.
double Display::PaceFrame(int targetFps) {
    double frequency = double(SDL_GetPerformanceFrequency());
    if (!s->options.headless && !s->vsync && targetFps > 0) {
        double wanted = 1.0 / targetFps;
        double spent = double(SDL_GetPerformanceCounter() - s->lastCounter) / frequency;
        if (spent < wanted) SDL_Delay(Uint32((wanted - spent) * 1000.0));
    }
    uint64_t now = SDL_GetPerformanceCounter();
    double elapsed = double(now - s->lastCounter) / frequency;
    s->lastCounter = now;
    return elapsed;
}

bool Display::Screenshot(const std::filesystem::path& file) {
    Bitmap frame = s->device->ReadPixels();
    // Alpha is every fourth byte, at 3, 7, 11 and so on.
    for (size_t i = 3; i < frame.rgba.size(); i += 4) frame.rgba[i] = 255;  // a frame is opaque
    ImageCodec* codec = ImageCodec::Current();
    if (frame.empty() || !codec || !codec->WritePng(frame, file)) {
        Log::Error("Screenshot {} could not be written", file.string());
        return false;
    }
    Log::Info("Screenshot saved to {}", file.string());
    return true;
}

void Display::SetFullscreen(bool on) {
    if (s->window) SDL_SetWindowFullscreen(s->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Display::fullscreen() const {
    // The desktop flag is made of several bits, one shared with plain fullscreen, so the whole
    // mask is compared; a nonzero test would accept either mode.
    return s->window && (SDL_GetWindowFlags(s->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

WindowSize Display::windowedSize() const { return s->windowed; }

bool Display::headless() const { return s->options.headless; }

std::string Display::rendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(s->renderer, &info) == 0 && info.name ? info.name : "";
}
int Display::width() const { return s->device->Width(); }
int Display::height() const { return s->device->Height(); }
RenderDevice& Display::device() { return *s->device; }
// Null when headless or when the options turn audio off.
std::shared_ptr<AudioMixer> Display::mixer() const { return s->mixer; }

}  // namespace engine
