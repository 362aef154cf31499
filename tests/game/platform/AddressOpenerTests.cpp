// Opening an address starts the system's opener with the address as its one argument: no shell sees it,
// so nothing in it can change what runs; and only web and mail addresses are opened at all.
#include "game/platform/AddressOpener.h"
#include "tests/support/EngineTest.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using namespace velmora;
using AddressOpenerTest = velmora_test::EngineTest;

// What the stand-in opener was started with: its argument count, then each argument on its own line.
std::string WaitForArguments(const std::filesystem::path& file) {
    for (int tries = 0; tries < 200 && !std::filesystem::exists(file); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(AddressOpenerTest, AHostileAddressReachesTheOpenerAsOneArgument) {
    const std::filesystem::path program = dataDir.path() / "opener";
    const std::filesystem::path record = dataDir.path() / "opener.args";
    std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    SystemAddressOpener opener(program.string());

    const std::string hostile = "https://example.com/?q=x; rm -rf / $(touch pwned) `id` | cat";
    ASSERT_TRUE(opener.Open(hostile));
    EXPECT_EQ(WaitForArguments(record), "1\n" + hostile + "\n");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "pwned"));

    for (const char* refused : {"x; rm -rf /", "--help", "file:///etc/passwd", ""}) {
        EXPECT_FALSE(opener.Open(refused)) << refused;
        EXPECT_TRUE(log.Contains("refused to open", engine::LogLevel::Error));
    }
}

}  // namespace
