/*
 * Places lines, pooled objects and buttons in a running scene, lets game time pass and checks what
 * is gone afterwards. The remover tests step a little past 3 seconds, because the distance check
 * has not acted before then, and look at engine::Ref handles, which read as false once their
 * object is destroyed or back in its pool. The button tests start the game manager first, set a
 * switch on it and then create the button.
 */
#include "engine/assets/ComponentTypes.h"
#include "engine/pool/IPoolable.h"
#include "engine/pool/Pools.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/drawing/ClearLineUI.h"
#include "game/drawing/LineRemover.h"
#include "tests/game/drawing/DrawingTest.h"

namespace velmora_test {
namespace {

using engine::Vector2;

// Counts how often the pool prepares it, which tells a copy put away in the pool from one that was
// destroyed: a destroyed one would leave no object to read the count from.
class CountingPoolable : public engine::Component, public engine::IPoolable {
public:
    int prepared = 0;
    void ResetInformation() override {}
    void PrepareForPool() override { ++prepared; }
};

using Removers = DrawingTest;

TEST_F(Removers, ALineGoesOnceItsRightmostPointIsFarFromTheCamera) {
    struct Case {
        const char* name;
        std::vector<engine::Vector3> points;
        bool removed;
    };
    // The rightmost point decides, wherever it stands in the list: the second line peaks at x -40
    // in the middle, so a check of its last point alone (-120) would give another answer. The
    // third shows that distance counts in both directions for lines.
    const Case cases[] = {
        {"150 behind", {{-160, 0, -3}, {-150, 0, -3}}, true},
        {"its right end still near", {{-200, 0, -3}, {-40, 2, -3}, {-120, 0, -3}}, false},
        {"far ahead counts too", {{120, 0, -3}, {140, 0, -3}}, true},
    };
    std::vector<engine::Ref<engine::GameObject>> made;
    for (const Case& c : cases) {
        engine::GameObject* line = engine::GameObject::Create(c.name);
        line->AddComponent<engine::LineRenderer>()->SetPositions(c.points);
        line->AddComponent<velmora::LineRemover>();
        made.emplace_back(line);
    }
    StepSeconds(2.5);
    for (const auto& line : made) EXPECT_TRUE(line) << "not checked before 3 seconds";
    StepSeconds(0.7);
    for (size_t i = 0; i < made.size(); ++i) EXPECT_EQ(!made[i], cases[i].removed) << cases[i].name;
}

TEST_F(Removers, TheReviveLineIsRemovedByItsPlacedRightEnd) {
    // The piece reaches 15 to the right of the position given, -130 + 15 = -115 and -100 + 15 =
    // -85, so the removal limit must lie between those two ends.
    lines->AddReviveLineToPosition({-130, 2.5f, 0});  // its right end sits at x -115
    engine::Ref<engine::GameObject> far = lines->lineList.back();
    lines->AddReviveLineToPosition({-100, 2.5f, 0});  // ... and here at x -85
    engine::Ref<engine::GameObject> near = lines->lineList.back();
    StepSeconds(3.2);
    EXPECT_FALSE(far);
    EXPECT_TRUE(near);
}

TEST_F(Removers, APooledObjectFarBehindTheCameraGoesBackToItsPool) {
    engine::ComponentTypes::Register<CountingPoolable>("CountingPoolable");
    engine::PoolSettings settings;
    settings.prefab = engine::Prefab::FromText(
        R"({"name": "Coin", "components": [{"type": "ObjectRemover"}, {"type": "CountingPoolable"}]})", "coin");
    engine::Pool& pool = engine::Pools::Get().Create("CoinPool", settings);
    struct Placed {
        Vector2 at;
        bool returned;
    };
    // Unlike a line, a coin 150 ahead stays out. The one at -150 goes back, leaving 3 - 1 = 2
    // spawned.
    const Placed placed[] = {{{-150, 0}, true}, {{150, 0}, false}, {{-60, 0}, false}};
    std::vector<engine::Ref<engine::GameObject>> coins;
    for (const Placed& p : placed) coins.emplace_back(pool.Spawn(nullptr, p.at));

    StepSeconds(3.2);
    EXPECT_EQ(pool.SpawnedCount(), 2);
    for (size_t i = 0; i < coins.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(!coins[i], placed[i].returned) << "a reused copy gets new ids";
    }
    CountingPoolable* waiting = nullptr;
    for (auto* c : engine->FindObjectsOfType<CountingPoolable>(true))
        if (!c->gameObject()->activeInHierarchy()) waiting = c;
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->prepared, 1);

    engine::GameObject* again = pool.Spawn(nullptr, {-150, 0});
    StepSeconds(3.2);
    EXPECT_FALSE(again->activeInHierarchy()) << "the check restarts when taken from the pool";
}

class ClearButton : public DrawingTest {
protected:
    // The settings are read when the manager starts; the switch is set after that.
    engine::Ref<engine::Button> MakeButton(bool enabled) {
        velmora::GameManager::Instance();
        Step(1);
        velmora::GameManager::Instance()->firebaseSettings.EnableFeatureInfo.EnableClearLinesButton = enabled;
        engine::GameObject* button = engine::GameObject::Create("ClearLinesButton");
        engine::Ref<engine::Button> press = button->AddComponent<engine::Button>();
        // Added last, when the switch is set and the Button is in place: with the switch off it
        // hides the object at once, before a frame runs.
        button->AddComponent<velmora::ClearLineUI>();
        return press;
    }
};

TEST_F(ClearButton, APressWipesEveryLine) {
    engine::Ref<engine::Button> button = MakeButton(true);
    Stroke({{-5, 0}, {5, 0}}, 10);
    Stroke({{-5, 3}, {5, 3}}, 10);
    ASSERT_TRUE(button);
    button->onClick.Invoke();
    Step(1);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(ClearButton, SwitchedOffInTheSettingsItIsNeverShown) {
    engine::Ref<engine::Button> button = MakeButton(false);
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->isActiveAndEnabled()) << "hidden as it was made";
    Step(1);
    EXPECT_FALSE(button) << "and removed";

    // The switch is still off from MakeButton(false). Here the button is a child in a prefab, so
    // its removal must stop at its own object and spare the sibling.
    auto screen = engine::Prefab::FromText(R"({"name": "GameScreen", "children": [
        {"name": "ClearLinesButton", "components": [{"type": "Button"}, {"type": "ClearLineUI"}]},
        {"name": "PauseButton", "components": [{"type": "Button"}]}]})", "screen");
    engine::GameObject* made = engine::Instantiate(*screen);
    ASSERT_NE(made, nullptr);
    Step(1);
    EXPECT_EQ(engine->Find("ClearLinesButton"), nullptr);
    EXPECT_NE(engine->Find("PauseButton"), nullptr) << "the rest of the screen stays";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace velmora_test
