/*
 * Runs a headless game for a picture tool and turns the outcome into an exit code. RunPictures
 * builds the application on a throwaway data folder, hangs the tool's script on a persistent
 * object, gives it a `save` function and lets the application run. The script plays the game,
 * calls `save` for each picture and ends with Finish, which quits the engine. Only a script that
 * finished with every picture saved gets to have `finish` judge it.
 */
#include "app/PictureRun.h"

#include "engine/app/Application.h"
#include "engine/app/DisplayHost.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderModule.h"
#include "game/startup/GameSetup.h"

#include <fmt/format.h>

#include <unistd.h>

#include <cstdlib>

namespace velmora {

// The flag is what tells this ending from running out of frames, since app.Run returns in both
// cases.
void PictureScript::Finish() {
    finished = true;
    engine::Engine::Current().Quit();
}

PictureArguments ParsePictureArguments(int argc, char** argv) {
    PictureArguments arguments;
    if (argc > 1) arguments.out = argv[1];
    // A width without a height is ignored, and atoi makes 0 of text that is no number, which
    // RunPictures takes as no size.
    if (argc > 3) arguments.size = {std::atoi(argv[2]), std::atoi(argv[3])};
    return arguments;
}

namespace {

engine::ApplicationOptions HeadlessOptions(const std::filesystem::path& data, double seconds) {
    engine::ApplicationOptions options;
    options.headless = true;
    options.resourceDir = VELMORA_RESOURCE_DIR;
    options.dataDir = data;
    options.seed = 7;
    // The time limit is counted in frames, 60 to the second: 150 seconds are 9000 frames.
    options.frames = int64_t(60 * seconds);
    return options;
}

}  // namespace

int RunPictures(const std::string& tool, const std::filesystem::path& out, double seconds,
                const std::function<PictureScript*(engine::GameObject&)>& attach,
                const std::function<int(PictureScript*)>& finish, PictureSize size) {
    namespace fs = std::filesystem;
    fs::create_directories(out);
    // Its own process's folder: two runs of one tool at once (a portrait and a landscape) must not share one.
    const fs::path data = fs::temp_directory_path() / fmt::format("velmora_{}_{}", tool, getpid());
    // Process ids come round again, so a folder left by an earlier run is cleared before the game
    // can read old data from it.
    fs::remove_all(data);
    RegisterAllComponentTypes();
    engine::Application app(HeadlessOptions(data, seconds));
    PrepareGame(app);
    engine::DisplayOptions display = engine::DisplayHost::OptionsFor(app);
    if (size.width > 0 && size.height > 0) display.width = size.width, display.height = size.height;
    std::unique_ptr<engine::AppHost> host = engine::DisplayHost::Open(display);
    if (!host) return engine::Log::Error("{}: no off-screen display could be made", tool), 1;
    engine::GameObject* holder = engine::GameObject::Create(tool);
    // Loading another scene must not take the script with it.
    engine::DontDestroyOnLoad(holder);
    engine::Ref<PictureScript> script = attach(*holder);
    int unsaved = 0;
    // Set only after `attach` returns, so a script cannot save while it is being attached. The
    // function holds this call's locals by reference and must not be used once RunPictures has
    // returned.
    script->save = [&](const std::string& file) {
        auto& render = engine::Engine::Current().GetOrAddModule<engine::RenderModule>();
        // Lifts the drawing condition for one frame, then puts back one that is always false, so
        // that no frames are drawn between pictures.
        render.DrawOnlyWhen({});
        render.Render();
        render.DrawOnlyWhen([] { return false; });
        bool saved = host->SaveScreenshot(out / file);
        fmt::print("{} {}\n", saved ? "saved" : "could not save", (out / file).string());
        unsaved += saved ? 0 : 1;
    };
    app.Run(*host);
    if (!script || !script->finished) {
        engine::Log::Error("{}: the script did not come to its end within {} s", tool, seconds);
        fs::remove_all(data);
        return 1;
    }
    // A picture that could not be saved does not stop the run, but it makes the code 1 without
    // asking `finish`.
    int code = unsaved > 0 ? 1 : finish(script.Get());
    fs::remove_all(data);
    return code;
}

}  // namespace velmora
