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
    Begin(host);
    while (Step(host)) {}
    return End(host);
}

void Application::Begin(AppHost& host) {
    Engine& e = *engineInstance;
    host.Attach(e);
    e.LoadSceneNow(appConfig.firstScene);
    framesRun = 0;
    // A headless run simulates: it draws only the frame it saves, the last one (by count, or because the
    // game asked to quit during it).
    if (opts.headless) {
        const bool saves = !opts.screenshot.empty();
        e.GetOrAddModule<RenderModule>().DrawOnlyWhen(
            [this, saves, &e] { return saves && (framesRun + 1 == opts.frames || e.QuitRequested()); });
    }
}

bool Application::Step(AppHost& host) {
    Engine& e = *engineInstance;
    if ((opts.frames >= 0 && framesRun >= opts.frames) || e.QuitRequested()) return false;
    if (!host.PumpEvents(e)) return false;
    double delta = host.FrameDelta();  // a window host paces itself here
    e.Frame(opts.steadyFrames ? double(e.time().fixedDeltaTime) : delta);
    host.Present();
    ++framesRun;
    return true;
}

int64_t Application::End(AppHost& host) {
    RenderModule& render = engineInstance->GetOrAddModule<RenderModule>();
    if (!opts.screenshot.empty()) SaveLastFrame(host, render);
    render.DrawOnlyWhen({});
    engineInstance->NotifyApplicationQuit();
    return framesRun;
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
