// Replay files are outside input: one written by the game reads back whole; anything else (another physics
// version, an edited or cut file, a value of the wrong kind, commands out of order) is refused with a
// message naming the file and what is wrong.
#include "engine/json/Codecs.h"
#include "engine/json/Record.h"
#include "game/drawing/ReplayFile.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <fstream>

namespace velmora_test {
namespace {

using namespace velmora;

// A valid replay with values that are easy to lose on the way: the seed is above the signed 32-bit
// maximum of 2147483647, and 2.0f / 3.0f has no short exact decimal form.
DriveReplay SomeReplay() {
    DriveReplay replay;
    replay.level = 9;
    replay.map = MapType::Mars;
    replay.carId = 3;
    replay.carName = "Tank";
    replay.seed = 4000000000u;
    replay.difficultySegment = 2;
    replay.commands = {{LineCommandType::Begin, 0, 0, 0, 0.5f, 30},
                       {LineCommandType::Move, 1.25f, -0.1f, 0, 0.5f, 30},
                       {LineCommandType::Move, 2.0f / 3.0f, 0.3f, 0, 0.52f, 31},
                       {LineCommandType::End, 2.0f / 3.0f, 0.3f, 0, 0.55f, 33},
                       {LineCommandType::Clear, 0, 0, 0, 1.0f, 60}};
    replay.result = {123.456f, 7, 2, 3, "finished"};
    replay.ghostParts = 3;
    replay.ghost = {0, 100, 0, -95, 50, 10, 95, 50, -20};
    // Sealing comes last because the checksum covers the values set above; a test that changes a
    // field afterwards has to seal again, or the checksum no longer matches.
    replay.Seal();
    return replay;
}

// Changes the first match only. A text that is not found fails the test, since otherwise the case
// would go on with an unedited, valid replay.
std::string Replace(std::string text, const std::string& what, const std::string& with) {
    size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

class ReplayFileTest : public EngineTest {};

TEST_F(ReplayFileTest, AWrittenReplayReadsBackWhole) {
    DriveReplay replay = SomeReplay();
    auto path = dataDir.path() / "run.json";
    ASSERT_EQ(WriteReplayFile(replay, path), "");
    ReplayRead read = ReadReplayFile(path);
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_EQ(engine::ToJson(*read.replay), engine::ToJson(replay)) << "every value, floats to the bit";
    EXPECT_EQ(read.replay->commands[2].posX, 2.0f / 3.0f);
}

TEST_F(ReplayFileTest, ABadFileIsRefusedWithTheFileAndWhatIsWrong) {
    const std::string good = engine::ToJson(SomeReplay());
    DriveReplay older = SomeReplay();
    older.physicsVersion = DriveReplay::kPhysicsVersion + 1;
    // Sealed again so that the checksum matches and the version is what gets refused.
    older.Seal();
    DriveReplay backwards = SomeReplay();
    // The steps 30, 30, 31, 33, 60 become 60, 30, 31, 33, 30, so the second command lies before
    // the first.
    std::swap(backwards.commands[0].step, backwards.commands[4].step);
    backwards.Seal();
    // The text edits leave the old checksum in place, yet a missing seed or a car id of the wrong
    // kind is expected to be named as such, so those checks must report before the checksum
    // comparison does. Keys the format does not know, such as cheat, are refused too.
    const std::pair<std::string, const char*> cases[] = {
        {engine::ToJson(older), "physics version"},
        {Replace(good, "\"coins\":7", "\"coins\":70"), "checksum does not match"},
        {Replace(good, "\"posX\":1.25", "\"posX\":1.5"), "checksum does not match"},
        {good.substr(0, good.size() / 2), "not valid JSON"},
        {"[1, 2, 3]", "holds no object"},
        {"", "not valid JSON"},
        {Replace(good, "\"seed\":4000000000,", ""), "'seed' is missing"},
        {Replace(good, "\"carId\":3", "\"carId\":\"three\""), "wrong kind"},
        {Replace(good, "\"command\":\"Move\"", "\"command\":\"Jump\""), "wrong kind"},
        {Replace(good, "\"level\":9", "\"level\":9,\"cheat\":true"), "wrong kind"},
        {Replace(good, "\"format\":\"velmora-replay\"", "\"format\":\"photo\""), "not a replay"},
        {engine::ToJson(backwards), "before the one ahead of it"},
    };
    for (const auto& [text, problem] : cases) {
        // The path is just a label for the message here; the text is parsed from memory.
        ReplayRead read = ParseReplay(text, "shared/run.json");
        EXPECT_FALSE(read.replay) << text;
        EXPECT_NE(read.error.find("shared/run.json: "), std::string::npos) << read.error;
        EXPECT_NE(read.error.find(problem), std::string::npos) << read.error;
    }
    EXPECT_NE(ReadReplayFile(dataDir.path() / "none.json").error.find("no such file"), std::string::npos);
}

}  // namespace
}  // namespace velmora_test
