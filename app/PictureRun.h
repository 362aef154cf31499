#pragma once
// What the picture tools share: a seeded headless game in an off-screen display at half the phone size
// (as the game's own headless runs), a script component that plays it, and pictures drawn and saved on
// the script's word (a headless run draws nothing by itself).
#include "engine/core/Component.h"

#include <filesystem>
#include <functional>
#include <string>

namespace velmora {

class PictureScript : public engine::Component {
public:
    std::function<void(const std::string&)> save;  // draws the frame now and writes it under the output folder
    bool finished = false;                          // the script came to its end (a stuck one runs out of time)
    void Finish();                                  // marks it finished and ends the run
};

struct PictureSize {
    int width = 0, height = 0;  // 0: half the phone size
};

// Every tool's command line: OUTPUT_DIR [WIDTH HEIGHT] (no size, or a size not above 0: half the phone size).
struct PictureArguments {
    std::filesystem::path out = "screenshots";
    PictureSize size;
};
PictureArguments ParsePictureArguments(int argc, char** argv);

// Runs the game for at most `seconds` with the script made by `attach` on a persistent object; answers the
// exit code: 1 when no display could be made or the script did not finish in time, else what `finish`
// says of the script after the run. A display size of 0 x 0 is half the phone size.
int RunPictures(const std::string& tool, const std::filesystem::path& out, double seconds,
                const std::function<PictureScript*(engine::GameObject&)>& attach,
                const std::function<int(PictureScript*)>& finish, PictureSize size = {});

}  // namespace velmora
