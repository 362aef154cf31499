/*
 * Turns argv into a CommandLine in two passes. CLI11 first handles the syntax, the level's range,
 * the fixed word lists and the options that exclude each other. Numbers and folders, which arrive
 * as plain text, are then checked by hand and copied into the application options. The first check
 * that fails prints one line to stderr and returns its exit code, so `out` may be half filled by
 * then and is fit for use only when nothing is returned.
 */
#include "app/CommandLine.h"

#include "game/dev/AdPreview.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <filesystem>

namespace velmora {
namespace {

// The same code main returns for a replay file it cannot read; a replay that drives differently
// from its recording ends in 1 instead.
constexpr int kRefused = 2;

// Whole decimal numbers only: "010" is ten (not octal eight), and "-1" or "1e3" are no count of frames.
template <class N> std::optional<N> Decimal(const std::string& text) {
    // from_chars skips no spaces, takes no plus sign and stops at the first character that is not
    // a digit. For "1e3" it reads 1 and stops at the "e", so the end pointer gives the text away.
    // A number too large for N comes back as an error: 4294967296 is refused as a uint32_t.
    N value{};
    auto r = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // The minus sign needs its own test because from_chars would accept "-1" for a signed N such
    // as the frame count. The empty test comes first so that text[0] has a character to read.
    if (text.empty() || text[0] == '-' || r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// Answers the message to refuse with, or nothing when the folder will do. The error_code overloads
// report trouble through `ec` instead of throwing, and a folder whose contents cannot be listed is
// refused along with an empty one.
std::optional<std::string> CheckResources(const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return fmt::format("--resources: {} is not a folder", dir.string());
    if (std::filesystem::is_empty(dir, ec) || ec) return fmt::format("--resources: the folder {} is empty", dir.string());
    return std::nullopt;
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, char** argv, CommandLine& out) {
    CLI::App cli{"Velmora: draw the road, drive the car."};
    engine::ApplicationOptions& options = out.options;
    // Defaults go in before the parse, which overwrites only what the user names.
    options.resourceDir = VELMORA_RESOURCE_DIR;
    options.headless = false;
    // Kept as text until the parse is over: Decimal then decides what counts as a number, and a
    // default is replaced only if its option was given.
    std::string frames, seed, dataDir, resourceDir, screenshot;
    cli.add_flag("--headless", options.headless, "Run without a window");
    cli.add_flag("--autoplay", out.autoplay, "Drive by itself: draw the road for the car and report the drive");
    cli.add_option("--car", out.car, "With --autoplay: the car (its template name, e.g. Tank) to select for the drive");
    // The range starts at 1 because 0 means that no level was asked for.
    auto* levelOption = cli.add_option("--level", out.level, "Play this level of the catalogue (with --autoplay: by itself)")
                            ->check(CLI::Range(1, 9999));
    auto* endlessOption = cli.add_option("--endless", out.endless, "With --autoplay: an endless run on this map (Earth, Mars, StoneAge, Endless)")
        ->excludes(levelOption);
    auto* framesOption = cli.add_option("--frames", frames, "Frames to run (headless: 1/60 s each), a decimal count");
    auto* seedOption = cli.add_option("--seed", seed, "Seed of the random generator, a decimal number");
    auto* dataOption = cli.add_option("--data-dir", dataDir, "Where the player's data is kept");
    auto* resourcesOption = cli.add_option("--resources", resourceDir, "The resources folder");
    cli.add_option("--scene", options.firstScene, "Start in this scene instead of the configured one");
    auto* shot = cli.add_option("--screenshot", screenshot, "Write the last frame to this PNG file");
    cli.add_option("--ads", out.adFill, "The house ad network: Fill, NoFill or FailToLoad (default: the settings)")
        ->check(CLI::IsMember({"Fill", "NoFill", "FailToLoad"}));
    cli.add_option("--show-ad", out.showAd, "Once in the garage, show an ad: interstitial, rewarded or free-coins")
        ->check(CLI::IsMember({AdPreview::kInterstitial, AdPreview::kRewarded, AdPreview::kFreeCoins}));
    auto* replayOption = cli.add_option("--replay", out.replayFile,
                                        "Drive this replay file again (in the window, or with --headless) and print its result")
                             ->excludes(levelOption)
                             ->excludes(endlessOption);
    auto* recordOption = cli.add_option("--record", out.recordFile,
                                        "Write the drive (autoplayed or by hand) to this replay file when it ends");
    try {
        cli.parse(argc, argv);  // an empty value ("--data-dir ''") is refused here as a missing one
    } catch (const CLI::ParseError& e) {
        // Asking for help also arrives here as an exception: exit prints the help and answers 0,
        // or prints the error and answers a code other than 0.
        return cli.exit(e);
    }
    auto refuse = [](const std::string& message) {
        fmt::print(stderr, "velmora: {}\n", message);
        return kRefused;
    };
    // An option tests true when it was given, whatever its value, so "--frames 0" differs from no
    // --frames at all.
    if (*framesOption) {
        auto count = Decimal<int64_t>(frames);
        if (!count) return refuse(fmt::format("--frames takes a decimal count of frames (0 or more), got '{}'", frames));
        // Decimal lets no negative count through, so a negative one further down still means "not
        // given", and an explicit 0 is kept.
        options.frames = *count;
    }
    if (*seedOption) {
        auto value = Decimal<uint32_t>(seed);
        if (!value) return refuse(fmt::format("--seed takes a decimal number from 0 to 4294967295, got '{}'", seed));
        options.seed = *value;
    }
    if (*resourcesOption) {
        if (auto problem = CheckResources(resourceDir)) return refuse(*problem);
        options.resourceDir = resourceDir;
    }
    if (*dataOption) options.dataDir = dataDir;
    if (*shot) options.screenshot = screenshot;
    if (*replayOption && (out.autoplay || !out.car.empty()))
        return refuse("--replay drives the recorded car by the recorded strokes: it takes no --autoplay or --car");
    if (*recordOption) {
        // Made absolute first, because a bare file name has an empty parent path; "run.rec" is
        // then checked against the current folder. Checking here refuses a missing folder before
        // the drive rather than after it.
        std::filesystem::path folder = std::filesystem::absolute(out.recordFile).parent_path();
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec)) return refuse(fmt::format("--record: the folder {} is not there", folder.string()));
    }
    // Recorded and replayed drives take the same steps in a window as headless, so they replay exactly.
    options.steadyFrames = *replayOption || *recordOption;
    // A replay ends with its drive; other headless runs stop after ten seconds unless told.
    if (options.headless && options.frames < 0 && !*replayOption) options.frames = 600;
    return std::nullopt;
}

}  // namespace velmora
