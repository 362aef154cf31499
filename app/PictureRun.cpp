#include "app/PictureRun.h"

#include "engine/app/Application.h"
#include "engine/app/DisplayHost.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderModule.h"
#include "game/startup/GameSetup.h"

#include <fmt/format.h>

namespace velmora {

int RunPictures(const std::string& tool, const std::filesystem::path& out, double seconds,
                const std::function<PictureScript*(engine::GameObject&)>& attach,
                const std::function<int(PictureScript*)>& finish, PictureSize size) {
    namespace fs = std::filesystem;
    fs::create_directories(out);
    fs::path data = fs::temp_directory_path() / ("velmora_" + tool);
    fs::remove_all(data);
    engine::ApplicationOptions options;
    options.headless = true;
    options.resourceDir = VELMORA_RESOURCE_DIR;
    options.dataDir = data;
    options.seed = 7;
    options.frames = int64_t(60 * seconds);
    RegisterAllComponentTypes();
    engine::Application app(options);
    PrepareGame(app);
    engine::DisplayOptions display = engine::DisplayHost::OptionsFor(app);
    if (size.width > 0 && size.height > 0) display.width = size.width, display.height = size.height;
    std::unique_ptr<engine::AppHost> host = engine::DisplayHost::Open(display);
    if (!host) return engine::Log::Error("{}: no off-screen display could be made", tool), 1;
    engine::GameObject* holder = engine::GameObject::Create(tool);
    engine::DontDestroyOnLoad(holder);
    engine::Ref<PictureScript> script = attach(*holder);
    script->save = [&](const std::string& file) {
        auto& render = engine::Engine::Current().GetOrAddModule<engine::RenderModule>();
        render.DrawOnlyWhen({});
        render.Render();
        render.DrawOnlyWhen([] { return false; });
        bool saved = host->SaveScreenshot(out / file);
        fmt::print("{} {}\n", saved ? "saved" : "could not save", (out / file).string());
    };
    app.Run(*host);
    int code = finish(script.Get());
    fs::remove_all(data);
    return code;
}

}  // namespace velmora
