// velmora: the game. With --headless it runs without a window and prints what happened.
#include "engine/app/Application.h"
#include "engine/app/DisplayHost.h"
#include "engine/core/Log.h"
#include "game/startup/GameSetup.h"
#include "game/dev/AdPreview.h"
#include "game/dev/AutoplaySession.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

std::unique_ptr<engine::AppHost> OpenHost(const engine::Application& app) {
    engine::DisplayOptions display;
    display.headless = app.options().headless;
    display.width = app.config().width;
    display.height = app.config().height;
    display.title = app.config().title;
    display.fitToDisplay = true;  // the configured size is the phone's shape
    if (display.headless) {
        // Off-screen frames at half the phone size keep headless runs quick; pixels stay deterministic.
        display.width /= 2;
        display.height /= 2;
    }
    if (auto host = engine::DisplayHost::Open(display)) return host;
    if (!display.headless) engine::Log::Error("No window could be opened; try --headless");
    return std::make_unique<engine::HeadlessHost>();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Velmora: draw the road, drive the car."};
    engine::ApplicationOptions options;
    options.resourceDir = VELMORA_RESOURCE_DIR;
    options.headless = false;
    uint32_t seed = 0;
    bool autoplay = false;
    int level = 0;
    std::string dataDir, resourceDir, screenshot, car, endless, adFill, showAd;
    cli.add_flag("--headless", options.headless, "Run without a window");
    cli.add_flag("--autoplay", autoplay, "Drive by itself: draw the road for the car and report the drive");
    cli.add_option("--car", car, "With --autoplay: the car (its template name, e.g. Tank) to select for the drive");
    auto* levelOption =
        cli.add_option("--level", level, "Play this level of the catalogue (with --autoplay: by itself)")->check(CLI::Range(1, 9999));
    cli.add_option("--endless", endless, "With --autoplay: an endless run on this map (Earth, Mars, StoneAge, Endless)")
        ->excludes(levelOption);
    cli.add_option("--frames", options.frames, "Frames to run (headless: 1/60 s each)");
    auto* seedOption = cli.add_option("--seed", seed, "Seed of the random generator");
    cli.add_option("--data-dir", dataDir, "Where the player's data is kept");
    cli.add_option("--resources", resourceDir, "The resources folder");
    cli.add_option("--scene", options.firstScene, "Start in this scene instead of the configured one");
    cli.add_option("--screenshot", screenshot, "Write the last frame to this PNG file");
    cli.add_option("--ads", adFill, "The house ad network: Fill, NoFill or FailToLoad (default: the settings)")
        ->check(CLI::IsMember({"Fill", "NoFill", "FailToLoad"}));
    cli.add_option("--show-ad", showAd, "Once in the garage, show an ad: interstitial, rewarded or free-coins")
        ->check(CLI::IsMember({velmora::AdPreview::kInterstitial, velmora::AdPreview::kRewarded,
                               velmora::AdPreview::kFreeCoins}));
    CLI11_PARSE(cli, argc, argv);
    if (*seedOption) options.seed = seed;
    if (!dataDir.empty()) options.dataDir = dataDir;
    if (!resourceDir.empty()) options.resourceDir = resourceDir;
    if (!screenshot.empty()) options.screenshot = screenshot;
    if (options.headless && options.frames < 0) options.frames = 600;

    velmora::RegisterAllComponentTypes();
    engine::Application app(options);
    velmora::PrepareGame(app);
    if (!adFill.empty()) velmora::ChooseAdFill(adFill);
    velmora::AdPreview::Begin(showAd);
    engine::Ref<velmora::AutoplaySession> session = autoplay || level > 0 ? velmora::AutoplaySession::Begin() : nullptr;
    if (session) {
        session->carName = car;
        session->endlessMap = endless;
        session->level = level;
        session->autoplay = autoplay;
    }
    auto host = OpenHost(app);
    int64_t frames = app.Run(*host);
    fmt::print("frames: {}\nscene: {}\ngame time: {:.2f} s\n", frames, app.engine().ActiveSceneName(),
               app.engine().time().time);
    if (session && autoplay) fmt::print("{}", session->report.Summary());
    return 0;
}
