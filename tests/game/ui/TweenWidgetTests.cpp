// The tween widgets: numbers floating at a world point (made fresh or taken from a pool and given back),
// the coin spray's single callback, a looping scale pulse's period, and texts that type themselves.
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/pool/Pools.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizedUI.h"
#include "game/core/settings/Constants.h"
#include "game/core/settings/CorvanePrefabConstants.h"
#include "game/core/tweens/CoinAnimationUI.h"
#include "game/core/tweens/TweenHelper.h"
#include "game/core/tweens/TweenPoolableHelper.h"
#include "game/core/tweens/TweenPoolableUI.h"
#include "game/ui/TweenScale.h"
#include "game/ui/TypeWriterUI.h"
#include "tests/game/startup/GameTest.h"

#include <gtest/gtest.h>

namespace velmora_test {
namespace {

using namespace velmora;

class TweenWidgetTest : public GameTest {
protected:
    // The canvas comes first, then the two pools from which the pooled helper takes its numbers
    // and messages. Each pool is registered under the name by which the tests look it up again,
    // and has a minimum size of one.
    TweenWidgetTest() {
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        for (auto [pool, prefab] : {std::pair{Constants::POOL_TWEEN_HITPOINT, "Prefabs/UI/TweenHitPoint"},
                                    std::pair{Constants::POOL_TWEEN_MESSAGE, "Prefabs/UI/TweenMessage"}}) {
            engine::PoolSettings settings;
            settings.prefab = engine::Resources::Load<engine::Prefab>(prefab);
            settings.minSize = 1;
            engine::Pools::Get().Create(pool, settings);
        }
    }
    // A null object gives a null text, so a tween that was not made fails the caller's ASSERT_NE
    // instead of crashing here.
    static engine::Text* TextOf(engine::GameObject* made) {
        return made ? made->GetComponentInChildren<engine::Text>() : nullptr;
    }
    engine::GameObject* canvas = nullptr;
};

// The same rules whether the number is made fresh or taken from its pool.
TEST_F(TweenWidgetTest, AHitPointShowsPlusAndGreenWhenPositiveItsOwnColourWhenNegativeAndNothingAtZero) {
    using Make = std::function<engine::GameObject*(int)>;
    // The two helpers return different types, an object and a pooled component. Wrapping both as
    // functions from a number to an object lets one loop check the same rules on each.
    const std::pair<const char*, Make> makers[] = {
        {"fresh", [](int v) { return TweenHelper::CreateHitPointTween("Prefabs/UI/TweenHitPoint", v, {0, 0, 0}); }},
        {"pooled", [](int v) {
             // The pooled helper returns null for zero, so the component is checked before its
             // object is asked for.
             TweenPoolableUI* t = TweenPoolableHelper::CreateHitPointTween(v, {0, 0, 0});
             return t ? t->gameObject() : nullptr;
         }}};
    for (const auto& [how, make] : makers) {
        EXPECT_EQ(make(0), nullptr) << how;
        engine::Text* plus = TextOf(make(5));
        ASSERT_NE(plus, nullptr) << how;
        EXPECT_EQ(plus->text, "+5") << how;
        EXPECT_EQ(plus->color, TweenHelper::HIT_POINT_GREEN) << how;
        engine::Text* minus = TextOf(make(-5));
        ASSERT_NE(minus, nullptr) << how;
        EXPECT_EQ(minus->text, "-5") << how;
        // This only asks that the colour is not the green of positive numbers, so the template may
        // be recoloured without breaking the test.
        EXPECT_NE(minus->color, TweenHelper::HIT_POINT_GREEN) << how << ": the template's colour";
    }
}

TEST_F(TweenWidgetTest, APooledMessageGoesBackToItsPoolWithItsColourWhenItHasFaded) {
    TweenPoolableUI* message = TweenPoolableHelper::CreateHitPointTween(5, {0, 0, 0});
    ASSERT_NE(message, nullptr);
    engine::Pool* pool = engine::Pools::Get().Find(Constants::POOL_TWEEN_HITPOINT);
    EXPECT_EQ(pool->SpawnedCount(), 1);
    EXPECT_EQ(TweenPoolableHelper::AliveCount(), 1);
    // The message is already tinted green at this point. The colour to be restored is therefore
    // read from the stored initialColor, not from the text itself.
    const engine::Color templateColour = message->initialColor;
    const float startY = message->transform().position().y;
    StepSeconds(0.5);
    EXPECT_GT(message->transform().position().y, startY) << "it rises";
    // 0.5 and 0.6 seconds make 1.1 in all, by which time the fade has ended and the tween has gone
    // back.
    StepSeconds(0.6);
    EXPECT_EQ(pool->SpawnedCount(), 0) << "back in the pool once faded";
    EXPECT_EQ(TweenPoolableHelper::AliveCount(), 0);
    // The pointer is still usable because the pool keeps the object for its next use instead of
    // destroying it. Colour left over from this use would otherwise show up on the next number.
    EXPECT_EQ(message->Text()->color, templateColour) << "green and faded no more";

    // Several at once all go back when the revive offer clears the screen.
    for (int i = 1; i <= 3; ++i) TweenPoolableHelper::CreateTween("Hello", TweenHelper::CENTER);
    EXPECT_EQ(TweenPoolableHelper::AliveCount(), 3);
    // No frame is stepped after this call, so all three have to be back in the pool by the time it
    // returns.
    TweenPoolableHelper::DestroyAllTweens();
    EXPECT_EQ(TweenPoolableHelper::AliveCount(), 0);
    EXPECT_EQ(engine::Pools::Get().Find(Constants::POOL_TWEEN_MESSAGE)->SpawnedCount(), 0);
}

TEST_F(TweenWidgetTest, TheCoinSprayRunsItsCallbackOnceWhenTheLastCoinArrives) {
    auto* spray = engine::GameObject::Create("Spray")->AddComponent<CoinAnimationUI>();
    int calls = 0;
    spray->StartCoinAnimation(500, {100, 100, 0}, {600, 1200, 0}, [&] { ++calls; });
    Step();
    EXPECT_GT(canvas->transform().childCount(), 0) << "coins on the canvas";
    const double started = engine::Time::time();
    int flying = 0;  // coins on the canvas the frame before the callback
    // The five-second limit ends the loop if the callback never comes, and the check on calls then
    // fails instead of the test hanging.
    while (calls == 0 && engine::Time::time() - started < 5) {
        // The count is taken before each step, so when the loop ends it holds the coins present
        // just before the callback ran.
        flying = canvas->transform().childCount();
        Step();
    }
    ASSERT_EQ(calls, 1);
    EXPECT_GT(flying, 0) << "the callback waits for the last coin";
    EXPECT_EQ(canvas->transform().childCount(), 0) << "each coin removed on arrival";
    // The wait is at least one full flight. It is at most the whole launching period plus one
    // flight, for a coin that leaves at the very end of it.
    EXPECT_GE(engine::Time::time() - started, spray->flyDuration);
    EXPECT_LE(engine::Time::time() - started, spray->flyDuration + spray->totalDuration);
    StepSeconds(1);
    EXPECT_EQ(calls, 1) << "once";

    // A mod of 2 pauses after coins 0, 2 and 4, and -1 pauses after each one. A remainder by 0 is
    // undefined in C++, so 0 needs handling of its own and pauses only after coin 0.
    const std::tuple<int, std::vector<int>> gaps[] = {{2, {0, 2, 4}}, {0, {0}}, {-1, {0, 1, 2, 3, 4}}};
    for (const auto& [mod, pausing] : gaps) {
        spray->mod = mod;
        std::vector<int> seen;
        for (int i = 0; i < 5; ++i)
            if (spray->PausesAfter(i)) seen.push_back(i);
        EXPECT_EQ(seen, pausing) << "mod " << mod;
    }
}

TEST_F(TweenWidgetTest, ALoopingScalePulseRepeatsAfterBothPausesAndItsPunch) {
    auto* pulse = engine::GameObject::Create("Pulse")->AddComponent<TweenScale>();
    pulse->isLoop = true;  // pauses of 3 before and after a 1-second punch
    Step();
    // Any scale other than exactly 1 counts as pulsing, so the pulse has to return to exactly 1
    // between punches for the next start to be seen.
    auto pulsing = [&] { return pulse->transform().localScale().x != 1.0f; };
    std::vector<int> starts;  // frames at which a punch began
    bool was = false;
    // 960 frames are 16 seconds at 60 a second. Punches are due at about frames 180 and 600, so
    // two fit, while a third would fall near 1020.
    for (int frame = 0; frame < 60 * 16; ++frame) {
        Step();
        // Only the change from resting to pulsing is recorded, so the many frames of one punch
        // give a single start.
        if (pulsing() && !was) starts.push_back(frame);
        was = pulsing();
    }
    ASSERT_GE(starts.size(), 2u);
    EXPECT_NEAR(starts[0], 3 * 60, 2) << "after the first pause";
    EXPECT_NEAR(starts[1] - starts[0], 7 * 60, 2) << "3 + 1 + 3 seconds";
}

TEST_F(TweenWidgetTest, TextsTypeThemselvesOneAfterTheOtherWholeCharacterByWholeCharacter) {
    // The list starts with 0 for the empty text and then gives the byte offset after each
    // character. "a" ends at 1 and "é" fills the next two bytes, ending at 3, so cutting at these
    // offsets never splits a letter.
    EXPECT_EQ(TypeWriterUI::CharacterEnds("aé"), (std::vector<size_t>{0, 1, 3})) << "é is two bytes";
    auto label = [](const char* name, const char* shown) {
        auto* object = engine::GameObject::Create(name);
        // The text component is added first because LocalizedUI works on it, and the tests read it
        // back through that widget's text field.
        object->AddComponent<engine::Text>()->text = shown;
        return object->AddComponent<LocalizedUI>();
    };
    LocalizedUI* first = label("First", "Привет, мир");
    LocalizedUI* second = label("Second", "ok");
    auto* writer = engine::GameObject::Create("Writer")->AddComponent<TypeWriterUI>();
    // The order of this list is the order of typing. It is filled before Refresh, which starts the
    // run.
    writer->targetTextUIList = {first, second};
    writer->Refresh();
    Step(2);
    EXPECT_EQ(first->text->text, "") << "blanked before typing";
    EXPECT_EQ(second->text->text, "");
    StepSeconds(0.1);
    EXPECT_FALSE(first->text->text.empty());
    EXPECT_LT(first->text->text.size(), std::string("Привет, мир").size());
    EXPECT_EQ(second->text->text, "") << "the second waits for the first";
    for (int i = 0; i < 60; ++i) {
        Step();
        const std::string& partial = first->text->text;
        // Each frame must show a non-empty beginning of the whole text. In UTF-8 a byte whose top
        // two bits are both set opens a multi-byte character, so ending on one would mean that a
        // two-byte Cyrillic letter was cut in half.
        ASSERT_TRUE(std::string("Привет, мир").starts_with(partial) && !partial.empty() && (partial.back() & 0xC0) != 0xC0)
            << "never half a letter";
    }
    // After the 60 frames of the loop both texts must be complete, so the second has had its turn
    // as well.
    EXPECT_EQ(first->text->text, "Привет, мир");
    EXPECT_EQ(second->text->text, "ok");
}

}  // namespace
}  // namespace velmora_test
