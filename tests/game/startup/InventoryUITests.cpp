/*
 * Runs the coin counter, the fuel gauge and the counting number in simulated time. The fixture
 * puts empty coin and fuel items into the inventory, and each test builds its widgets, changes an
 * amount and steps the engine before reading label, fill or scale. Counters follow a change about
 * a second late, so the step lengths are chosen to land just before or just after that moment.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/InventoryManager.h"
#include "game/ui/FuelUI.h"
#include "game/ui/InventoryUI.h"
#include "game/ui/ScoreAnimatorUI.h"
#include "game/ui/TweenScale.h"
#include "tests/game/startup/GameTest.h"

using namespace velmora;
using velmora_test::GameTest;

namespace {

class CounterTest : public GameTest {
protected:
    CounterTest() {
        inventory = InventoryManager::Instance();
        // The second argument is the cap, not the amount: both items start at 0.
        inventory->AddInventoryItem(InventoryItem(InventoryItemType::Coin, 999999));
        inventory->AddInventoryItem(InventoryItem(InventoryItemType::Fuel, 20));
    }
    // A coin counter with a counting label and a pulse on its icon.
    InventoryUI* MakeCoinCounter() {
        // InventoryUI is added last, when the label, the animator and the icon's pulse exist.
        // Nobody hands them over; the first test checks that the counter found them itself.
        auto* object = engine::GameObject::Create("Coins");
        label = object->AddComponent<engine::Text>();
        object->AddComponent<ScoreAnimatorUI>();
        auto* icon = engine::GameObject::Create("Icon");
        icon->transform().SetParent(&object->transform(), false);
        pulse = icon->AddComponent<TweenScale>();
        // A pulse that played on its own would change the scale without any coins, and Pulsing
        // would report growth that never happened.
        pulse->playOnStart = false;
        pulse->duration = 0.5f;
        return object->AddComponent<InventoryUI>();
    }
    // At rest the scale is exactly 1, so any other value means the tween is under way.
    bool Pulsing() const { return pulse->transform().localScale().x != 1.0f; }

    InventoryManager* inventory = nullptr;
    engine::Text* label = nullptr;
    TweenScale* pulse = nullptr;
};

TEST_F(CounterTest, ACounterShowsTheAmountOnceTheInventoryIsReadyAndEachChangeASecondLater) {
    InventoryUI* counter = MakeCoinCounter();
    Step(2);
    EXPECT_EQ(label->text, "0") << "a first run shows 0 until coins are given";
    EXPECT_EQ(counter->animatorUI.Get(), label->GetComponent<ScoreAnimatorUI>());
    EXPECT_EQ(counter->tweenScale.Get(), pulse);

    inventory->IncreaseInventoryItem(InventoryItemType::Coin, 12500);
    StepSeconds(0.5);
    EXPECT_EQ(label->text, "0");
    // Together with the half second above this makes 1.05 seconds, just past the delay.
    StepSeconds(0.55);
    EXPECT_EQ(label->text, "12.500");
    EXPECT_TRUE(Pulsing()) << "the amount grew";

    // The pulse lasts half a second, so it has ended before the spending starts and cannot be
    // mistaken for a new one.
    StepSeconds(1);
    inventory->DecreaseInventoryItem(InventoryItemType::Coin, 500);
    inventory->DecreaseInventoryItem(InventoryItemType::Fuel, 1);  // another item: ignored
    StepSeconds(1.05);
    EXPECT_EQ(label->text, "12.000");
    EXPECT_FALSE(Pulsing()) << "spending never pulses";
}

TEST_F(CounterTest, TheFuelGaugeFillsToTheShareOfTheCapReadAtStart) {
    auto* object = engine::GameObject::Create("Fuel");
    object->AddComponent<engine::Text>();
    auto* gauge = engine::GameObject::Create("Gauge")->AddComponent<engine::Image>();
    auto* fuel = object->AddComponent<FuelUI>();
    fuel->foregroundImage = gauge;
    inventory->IncreaseInventoryItem(InventoryItemType::Fuel, 10);
    Step(2);
    EXPECT_EQ(fuel->capacity, 20);
    EXPECT_FLOAT_EQ(gauge->fillAmount, 0.5f);

    inventory->FullInventoryItem(InventoryItemType::Fuel, 40);  // a bigger tank later: the gauge keeps its cap
    // 40 - 35 leaves 5. Measured against the new cap the gauge would show 0.125, so 0.25 proves
    // the old cap is still used.
    inventory->DecreaseInventoryItem(InventoryItemType::Fuel, 35);
    StepSeconds(1.05);
    EXPECT_FLOAT_EQ(gauge->fillAmount, 0.25f) << "5 of the 20 read at start, not of 40";
    EXPECT_EQ(object->GetComponent<engine::Text>()->text, "5");
}

TEST_F(CounterTest, ACountingNumberCountsUpOverItsDuration) {
    auto* animator = engine::GameObject::Create("Score")->AddComponent<ScoreAnimatorUI>();
    auto* text = animator->gameObject()->AddComponent<engine::Text>();
    animator->targetLabel = text;
    animator->SetScore(120, true);
    StepSeconds(0.5);
    int halfway = std::stoi(text->text);
    // Halfway through the count the number should be near 60; the wide bounds leave room for frame
    // timing.
    EXPECT_GT(halfway, 40);
    EXPECT_LT(halfway, 80);
    StepSeconds(0.6);
    EXPECT_EQ(text->text, "120");
    // No step follows, so a score of 0 has to show at once even though counting was asked for.
    animator->SetScore(0, true);
    EXPECT_EQ(text->text, "0");
}

}  // namespace
