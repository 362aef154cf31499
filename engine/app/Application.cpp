#include "engine/app/Application.h"

#include "engine/app/PhysicsOverlay.h"

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/json/Record.h"
#include "engine/prefs/Prefs.h"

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
    host.Attach(*engineInstance);
    engineInstance->LoadSceneNow(appConfig.firstScene);
    framesRun = 0;
}

bool Application::Step(AppHost& host) {
    Engine& e = *engineInstance;
    if ((opts.frames >= 0 && framesRun >= opts.frames) || e.QuitRequested()) return false;
    if (!host.PumpEvents(e)) return false;
    e.Frame(host.FrameDelta());
    host.Present();
    ++framesRun;
    return true;
}

int64_t Application::End(AppHost& host) {
    if (!opts.screenshot.empty() && !host.SaveScreenshot(opts.screenshot))
        Log::Warning("No screenshot was written to {}", opts.screenshot.string());
    engineInstance->NotifyApplicationQuit();
    return framesRun;
}

}  // namespace engine
