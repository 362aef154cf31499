#pragma once
// The velmora command line: options read and checked before anything starts. A value that cannot be what
// was meant (a folder that is not there, an empty name, a count that is not a plain decimal) is refused
// with a message, never quietly replaced by a default.
#include "engine/app/Application.h"

#include <optional>
#include <string>

namespace velmora {

struct CommandLine {
    engine::ApplicationOptions options;
    bool autoplay = false;
    std::string car;
    int level = 0;       // none
    std::string endless; // with --autoplay: the map of an endless run; none
    std::string adFill;  // the settings' answer unless named
    std::string showAd;  // none
    std::string replayFile;  // a replay to drive again; none
    std::string recordFile;  // where to write the drive as a replay; none
};

// Fills `out` from argv; answers the exit code to leave with (help shown, or a refusal reported on stderr),
// or nothing to run the game.
std::optional<int> ParseCommandLine(int argc, char** argv, CommandLine& out);

}  // namespace velmora
