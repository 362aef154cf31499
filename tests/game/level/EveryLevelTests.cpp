// Every shipped level can be won: the autoplayer, drawing as a player would, finishes each one with at least
// one star, within its limits and targets; and none is won outright without drawing.
#include "engine/render/Screen.h"
#include "game/dev/Autoplayer.h"
#include "game/drawing/LineDrawController.h"
#include "tests/game/level/LevelSceneTest.h"

#include <gtest/gtest.h>

namespace velmora_test {
namespace {

using namespace velmora;

class EveryLevelTest : public LevelSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryLevelTest, TheAutoplayerWinsItWithAStarAtLeast) {
    engine::Screen::SetSize(720, 1280);
    StartLevelManagers();
    LevelInfo* level = LevelManager::Instance()->GetLevelInfo(GetParam());
    ASSERT_NE(level, nullptr);
    OpenLevel(*level);
    auto* autoplayer = engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>();
    autoplayer->input = input;
    ASSERT_TRUE(WaitForResult(150)) << "level " << GetParam() << " never ended; the car stands at x "
                                    << Car()->transform().position().x;
    const LevelResult& result = *Targets()->lastResult;
    EXPECT_TRUE(result.isSucceed) << "level " << GetParam() << " failed: "
                                  << engine::EnumToName(result.failReason).value_or("?") << " at " << result.score;
    EXPECT_GE(result.starCount, 1) << "level " << GetParam();
    EXPECT_GE(result.score, 80) << "level " << GetParam() << " ends at its finish line";
    EXPECT_FALSE(result.starCount == 3 && LineDrawController::Find()->totalDrawDistance == 0)
        << "level " << GetParam() << " gives three stars on the first try without a line drawn: redesign it";
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryLevelTest, ::testing::Range(1, 46),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace velmora_test
