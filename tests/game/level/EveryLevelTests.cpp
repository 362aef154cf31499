// Every shipped level can be won: the autoplayer, drawing as a player would, finishes each one with at least
// one star, within its limits and targets; and none is won outright without drawing.
#include "engine/render/Screen.h"
#include "game/dev/Autoplayer.h"
#include "game/drawing/LineDrawController.h"
#include "game/level/ShurikenController.h"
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

// The three levels whose blade swings from high above the road: with the blade's longest swing at five
// paces, the autoplayer times it (under it while it is up, over it while it is down) and is never cut. Not
// every pace can be timed: where the car's passage fits neither, the blade is taken as it comes.
class TallSwingTest : public LevelSceneTest, public ::testing::WithParamInterface<std::tuple<int, float>> {};

TEST_P(TallSwingTest, TheAutoplayerIsNeverCut) {
    auto [levelId, duration] = GetParam();
    engine::Screen::SetSize(720, 1280);
    StartLevelManagers();
    LevelInfo* level = LevelManager::Instance()->GetLevelInfo(levelId);
    ASSERT_NE(level, nullptr);
    OpenLevel(*level);
    auto* blade = engine::Engine::Current().FindObjectOfType<ShurikenController>();
    ASSERT_NE(blade, nullptr);
    engine::Rect sweep = blade->Sweep();  // back where it was placed: at the top right of its path
    blade->transform().SetPosition({sweep.xMax() - blade->Radius(), sweep.yMax() - blade->Radius(), 0});
    blade->movementY = true;
    blade->distance = 10;
    blade->duration = duration;
    blade->StartMotion();
    auto* autoplayer = engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>();
    autoplayer->input = input;
    ASSERT_TRUE(WaitForResult(150));
    EXPECT_FALSE(blade->isDestroyRequested) << "the blade cut the car";
    const LevelResult& result = *Targets()->lastResult;
    EXPECT_TRUE(result.isSucceed) << engine::EnumToName(result.failReason).value_or("?") << " at " << result.score
                                  << ", the car at x " << Car()->transform().position().x;
}

INSTANTIATE_TEST_SUITE_P(Shipped, TallSwingTest,
                         ::testing::Combine(::testing::Values(13, 28, 44), ::testing::Values(2.0f, 2.7f, 3.4f, 4.1f, 4.8f)),
                         [](const auto& info) {
                             return "Level" + std::to_string(std::get<0>(info.param)) + "_" +
                                    std::to_string(int(std::get<1>(info.param) * 10)) + "tenths";
                         });

INSTANTIATE_TEST_SUITE_P(Shipped, EveryLevelTest, ::testing::Range(1, 46),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace velmora_test
