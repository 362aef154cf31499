#include "engine/app/Application.h"

#include "engine/app/PhysicsOverlay.h"

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/json/Record.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderModule.h"

#include <cstdlib>

namespace engine {

std::filesystem::path Application::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "velmora";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "velmora";
    return std::filesystem::current_path() / "velmora-data";
}

Application::Application(ApplicationOptions options) : opts(std::move(options)), engineInstance(std::make_unique<Engine>()) {
    if (opts.dataDir.empty()) opts.dataDir = DefaultDataDir();
    engineInstance->dataDirectory = opts.dataDir;
    if (!opts.resourceDir.empty()) Resources::SetRoot(opts.resourceDir);
    if (opts.seed) Random::InitState(*opts.seed);
    Prefs::Open(opts.dataDir);
    UseSceneDocuments(*engineInstance);
    ShowPhysicsInDebugOverlay(*engineInstance);
    if (auto text = Resources::Load<TextAsset>("Json/Application")) FromJson(text->text, appConfig, "Json/Application");
    if (!opts.firstScene.empty()) appConfig.firstScene = opts.firstScene;
}

Application::~Application() {
    engineInstance.reset();  // components' quit and destroy hooks may still save
    Prefs::Close();
}

int64_t Application::Run(AppHost& host) {
    Engine& e = *engineInstance;
    host.Attach(e);
    e.LoadSceneNow(appConfig.firstScene);
    const bool saves = !opts.screenshot.empty();
    int64_t frames = 0;
    RenderModule& render = e.GetOrAddModule<RenderModule>();
    // A headless run simulates: it draws only the frame it saves, the last one (by count, or because the
    // game asked to quit during it).
    if (opts.headless)
        render.DrawOnlyWhen([&] { return saves && (frames + 1 == opts.frames || e.QuitRequested()); });
    while ((opts.frames < 0 || frames < opts.frames) && !e.QuitRequested()) {
        if (!host.PumpEvents(e)) break;
        e.Frame(host.FrameDelta());
        host.Present();
        ++frames;
    }
    if (saves) SaveLastFrame(host, render);
    render.DrawOnlyWhen({});
    e.NotifyApplicationQuit();
    return frames;
}

void Application::SaveLastFrame(AppHost& host, RenderModule& render) {
    if (render.lastDrawnFrame() != engineInstance->time().frameCount) {
        // The run ended after its last frame was drawn (quit late in the frame, or the host closed).
        render.DrawOnlyWhen({});
        render.Render();
    }
    if (!host.SaveScreenshot(opts.screenshot)) Log::Warning("No screenshot was written to {}", opts.screenshot.string());
}

}  // namespace engine
