// velmora: the game. With --headless it runs without a window and prints what happened.
#include "engine/app/Application.h"
#include "engine/core/Log.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv) {
    CLI::App cli{"Velmora: draw the road, drive the car."};
    engine::ApplicationOptions options;
    options.resourceDir = VELMORA_RESOURCE_DIR;
    uint32_t seed = 0;
    std::string dataDir, resourceDir, screenshot;
    cli.add_flag("--headless", options.headless, "Run without a window");
    cli.add_option("--frames", options.frames, "Frames to run (headless: 1/60 s each)");
    auto* seedOption = cli.add_option("--seed", seed, "Seed of the random generator");
    cli.add_option("--data-dir", dataDir, "Where the player's data is kept");
    cli.add_option("--resources", resourceDir, "The resources folder");
    cli.add_option("--scene", options.firstScene, "Start in this scene instead of the configured one");
    cli.add_option("--screenshot", screenshot, "Write the last frame to this PNG file");
    CLI11_PARSE(cli, argc, argv);
    if (*seedOption) options.seed = seed;
    if (!dataDir.empty()) options.dataDir = dataDir;
    if (!resourceDir.empty()) options.resourceDir = resourceDir;
    if (!screenshot.empty()) options.screenshot = screenshot;
    if (options.headless && options.frames < 0) options.frames = 600;

    engine::Application app(options);
    engine::HeadlessHost host;
    int64_t frames = app.Run(host);
    fmt::print("frames: {}\nscene: {}\ngame time: {:.2f} s\n", frames, app.engine().ActiveSceneName(),
               app.engine().time().time);
    return 0;
}
