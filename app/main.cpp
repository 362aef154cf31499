// velmora: the game. With --headless it runs without a window and prints what happened.
#include "app/CommandLine.h"
#include "engine/app/Application.h"
#include "engine/app/DisplayHost.h"
#include "engine/core/Log.h"
#include "game/startup/GameSetup.h"
#include "game/dev/AdPreview.h"
#include "game/dev/AutoplaySession.h"
#include "game/drawing/ReplayFile.h"

#include <fmt/format.h>

namespace {

// Always answers a host, so main can dereference it: when no display opens, the run goes on with a
// HeadlessHost. The error is logged only if a window was wanted.
std::unique_ptr<engine::AppHost> OpenHost(const engine::Application& app) {
    const engine::DisplayOptions display = engine::DisplayHost::OptionsFor(app);
    if (auto host = engine::DisplayHost::Open(display)) return host;
    if (!display.headless) engine::Log::Error("No window could be opened; try --headless");
    return std::make_unique<engine::HeadlessHost>();
}

}  // namespace

int main(int argc, char** argv) {
    velmora::CommandLine command;
    if (auto exitCode = velmora::ParseCommandLine(argc, argv, command)) return *exitCode;
    const engine::ApplicationOptions& options = command.options;
    const bool autoplay = command.autoplay;
    const std::string& car = command.car;

    std::optional<velmora::DriveReplay> replay;
    if (!command.replayFile.empty()) {
        // Read before the engine is built, so a bad file ends the program with 2 before any game
        // is set up.
        velmora::ReplayRead read = velmora::ReadReplayFile(command.replayFile);
        if (!read.replay) {
            fmt::print(stderr, "velmora: --replay refused: {}\n", read.error);
            return 2;
        }
        replay = std::move(read.replay);
    }

    velmora::RegisterAllComponentTypes();
    engine::Application app(options);
    velmora::PrepareGame(app);
    if (!command.adFill.empty()) velmora::ChooseAdFill(command.adFill);
    velmora::AdPreview::Begin(command.showAd);
    const bool recording = !command.recordFile.empty();
    // Any one of these four needs a session; without one, --car and --endless have nowhere to go
    // and the game starts as usual.
    engine::Ref<velmora::AutoplaySession> session =
        autoplay || command.level > 0 || replay || recording ? velmora::AutoplaySession::Begin() : nullptr;
    if (session) {
        // The session is filled in between Begin and app.Run, before the run's frames. The replay
        // is copied, not moved, because it is tested again after the run.
        session->carName = car;
        session->endlessMap = command.endless;
        session->level = command.level;
        session->autoplay = autoplay;
        session->replay = replay;
        session->recordPath = command.recordFile;
    }
    auto host = OpenHost(app);
    int64_t frames = app.Run(*host);
    fmt::print("frames: {}\nscene: {}\ngame time: {:.2f} s\n", frames, app.engine().ActiveSceneName(),
               app.engine().time().time);
    // The session is tested again because the run lies in between. A level played or recorded by
    // hand prints no summary.
    if (session && (autoplay || replay)) fmt::print("{}", session->report.Summary());
    // The verdict is empty unless the replay strayed from its recording; the exit code 1 lets a
    // calling script notice.
    if (session && !session->replayVerdict.empty()) {
        fmt::print(stderr, "velmora: the replay {} did not drive as recorded: {}\n", command.replayFile, session->replayVerdict);
        return 1;
    }
    return 0;
}
