// The tutorial overlays: shown once ever, holding the car until a touch after their delay, and the trigger
// areas on the road that start the later ones.
#include "engine/assets/Prefab.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/LocalizedUI.h"
#include "engine/ui/Canvas.h"
#include "game/drawing/LineDrawController.h"
#include "game/level/TutorialTrigger.h"
#include "game/ui/tutorial/TutorialUI.h"
#include "tests/game/level/LevelSceneTest.h"

#include <gtest/gtest.h>

namespace velmora_test {
namespace {

using namespace velmora;

class TutorialTest : public LevelSceneTest {
protected:
    void SetUp() override { StartLevelManagers(); }
    // Without the argument for inactive objects, null here means that no active overlay was found.
    static TutorialUI* Overlay() { return engine::Engine::Current().FindObjectOfType<TutorialUI>(); }
    static std::shared_ptr<CommonData> Common() { return DataManager::Instance()->GetData<CommonData>(); }
    // The two frames let the tap be handled and let an overlay that it ends disappear before the
    // caller looks for it.
    void Touch() {
        input->Tap({360, 640});
        Step(2);
    }
};

TEST_F(TutorialTest, TheFirstDriveWaitsForATouchAfterTheDelayAndTheNextOneDoesNot) {
    OpenLevel(Level(1, {}), true);
    Step();
    ASSERT_NE(Overlay(), nullptr);
    // Completion is stored when the overlay appears, not when it is dismissed, so the reload
    // further down finds it already done.
    EXPECT_TRUE(Common()->IsTutorialCompleted(TutorialType::Starter)) << "done the moment it shows";
    EXPECT_FALSE(LineDrawController::Find()->isEnabled);
    Touch();
    EXPECT_NE(Overlay(), nullptr) << "a touch within the delay does nothing";
    EXPECT_FALSE(Car()->isActive);
    // Together with the frames already stepped, this passes the delay. Drawing comes back through
    // time alone, but the car still waits for the next touch.
    StepSeconds(1.1);
    EXPECT_TRUE(LineDrawController::Find()->isEnabled);
    Touch();
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_TRUE(Car()->isActive);
    EXPECT_EQ(recorder->Count("TutorialStarted_Starter"), 1);
    EXPECT_EQ(recorder->Count("TutorialFinished_Starter"), 1);

    // Loading the scene again keeps the saved data, so the car starts without a touch and the
    // started count stays at 1.
    engine->LoadSceneNow(VelmoraConstants::SCENE_GAME);
    // Car() can be null while the scene is being replaced, so it is tested before use.
    ASSERT_TRUE(StepUntil([&] { return Car() && Car()->isActive; }, 3)) << "the second drive starts without it";
    EXPECT_EQ(recorder->Count("TutorialStarted_Starter"), 1);
}

TEST_F(TutorialTest, ARoadTriggerShowsItsTutorialOnceAndIsIgnoredAfterwards) {
    OpenLevel(Level(1, {}));
    auto* trigger = engine::GameObject::Create("Trigger")->AddComponent<TutorialTrigger>();
    trigger->tutorialType = TutorialType::DrawBlocker;
    // The Ref turns false once the trigger is destroyed, so it can be checked after the event,
    // when the plain pointer may no longer be used.
    engine::Ref<TutorialTrigger> first(trigger);
    // The event is called directly with the car's body, which spares the test from driving into
    // the area. The frame after it lets the removal of the trigger take effect.
    trigger->OnTriggerEnter2D(CarBody());
    Step();
    EXPECT_FALSE(first) << "the trigger goes once it fired";
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->tutorialType, TutorialType::DrawBlocker);
    EXPECT_TRUE(Car()->isTutorialEnabled);
    StepSeconds(1.1);
    Touch();
    EXPECT_TRUE(Car()->isActive);

    // The first trigger has already marked this tutorial as completed. The second must therefore
    // start nothing, stay where it is and leave the car driving.
    auto* again = engine::GameObject::Create("Again")->AddComponent<TutorialTrigger>();
    again->tutorialType = TutorialType::DrawBlocker;
    again->OnTriggerEnter2D(CarBody());
    Step();
    EXPECT_NE(engine->Find("Again"), nullptr) << "a completed tutorial leaves its trigger in place";
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_TRUE(Car()->isActive);
}

// Each overlay tells the player in words what it shows, in the player's language.
TEST_F(TutorialTest, EachOverlayShowsItsOwnMessageThroughATranslationKey) {
    LocalizationManager* languages = LocalizationManager::Instance();
    // The translations have to be loaded before the overlays are made, since the expected texts
    // are looked up from them below.
    ASSERT_TRUE(StepUntil([&] { return languages->IsReady(); }));
    OpenLevel(Level(1, {}));
    const std::pair<const char*, const char*> overlays[] = {
        {"Prefabs/TutorialStarter", "ui.tutorial.starter"},         {"Prefabs/TutorialBooster", "ui.tutorial.booster"},
        {"Prefabs/TutorialLeaderboard", "ui.tutorial.leaderboard"}, {"Prefabs/TutorialDrawBlocker", "ui.tutorial.drawblocker"},
        {"Prefabs/TutorialClearLines", "ui.tutorial.clearlines"}};
    auto* canvas = engine->FindObjectOfType<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    for (auto [path, key] : overlays) {
        // The overlays are built straight from their prefabs, so the stored record of completed
        // tutorials plays no part here.
        engine::GameObject* overlay = engine::Instantiate(path, &canvas->transform());
        ASSERT_NE(overlay, nullptr) << key;
        auto* message = overlay->GetComponentInChildren<LocalizedUI>();
        ASSERT_NE(message, nullptr) << key;
        EXPECT_EQ(message->localizationKey, key);
        // The message types itself in, a letter at a time, up to the whole translation.
        const std::string translated = languages->GetLocalizedString(key);
        auto* text = message->gameObject()->GetComponent<engine::Text>();
        // Three frames are too few for the whole message, so a shorter text proves that it is
        // typed and not set at once.
        Step(3);
        EXPECT_LT(text->text.size(), translated.size()) << key << " is still being typed";
        EXPECT_TRUE(StepUntil([&] { return text->text == translated; })) << key;
        // If the lookup handed back the key itself, the comparison above would still pass. This
        // check catches a missing translation.
        EXPECT_NE(text->text, key) << "translated";
        // The overlay is removed at once, so it does not linger beside the next one.
        engine::DestroyImmediate(overlay);
    }
}

}  // namespace
}  // namespace velmora_test
