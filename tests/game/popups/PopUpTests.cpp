/*
 * Follows pop-ups from preloading through showing, animating and closing, with a small template
 * and a one-canvas scene written to a temporary resource directory. The fixture loads that scene
 * and preloads the template, so each test starts with one hidden pop-up waiting in the manager.
 * Tests then show it by path and read its reset and release counts to tell a reused pop-up from a
 * newly made one. Showing moves the pooled object from the manager to the scene's canvas and
 * closing moves it back, which is why a scene change in between destroys it.
 */
#include "engine/assets/ComponentTypes.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/pool/Pools.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CorvaneUtilities.h"
#include "game/core/Utilities.h"
#include "game/core/popups/PopUpBase.h"
#include "game/core/popups/PopUpManager.h"
#include "tests/game/startup/GameTest.h"

#include <fstream>

using namespace velmora;
using velmora_test::GameTest;
using velmora_test::TempDir;

namespace {

// A pop-up that counts its resets and releases.
class CountingPopUp : public PopUpBase {
public:
    // A pooled pop-up is released once by preloading and once per close, and reset each time it is
    // shown. One made on demand is shown with resets still at 0.
    int resets = 0, releases = 0;
    // Without the inherited table the template could not fill in okButton, messageLabel and the
    // other base fields under this type.
    static void Fields(engine::FieldTable<CountingPopUp>& t) { t.Inherit<PopUpBase>(); }
    void ResetPopUp() override {
        PopUpBase::ResetPopUp();
        ++resets;
    }
    void ReleasePopUp() override { ++releases; }
};

class PopUpTest : public GameTest {
protected:
    PopUpTest() {
        // Must come before the template is loaded, since the template refers to the component by
        // this name.
        engine::ComponentTypes::Register<CountingPopUp>("CountingPopUp");
        std::filesystem::create_directories(resources.path() / "PopUps");
        std::filesystem::create_directories(resources.path() / "Scenes");
        // "@:Image" points at the Image on the root itself, and "@Ok:Button" at the Button on the
        // child named Ok. There is no cancel button, which a test below relies on.
        std::ofstream(resources.path() / "PopUps" / "TestPopUp.json") << R"({ "name": "TestPopUp",
          "components": [ { "type": "RectTransform" }, { "type": "Image", "color": [0, 0, 0, 0.6] },
                          { "type": "CountingPopUp", "activateEffect": true, "transparentBG": "@:Image",
                            "okButton": "@Ok:Button", "messageLabel": "@Message:Text" } ],
          "children": [ { "name": "Ok", "components": [ { "type": "RectTransform" }, { "type": "Image" }, { "type": "Button" } ] },
                        { "name": "Message", "components": [ { "type": "RectTransform" }, { "type": "Text" } ] } ] })";
        std::ofstream(resources.path() / "Scenes" / "Menu.json")
            << R"({ "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ] } ] })";
        // From here on, resource paths are looked up in the temporary directory, so both files
        // have to be written by now.
        engine::Resources::SetRoot(resources.path());
        engine->LoadSceneNow("Menu");
        manager = PopUpManager::Instance();
        // The path is listed twice on purpose; the first test checks that one object comes of it.
        manager->AddPreloadPopUp({kPath, kPath});
        Step();
    }
    CountingPopUp* Show() {
        engine::GameObject* shown = manager->CreatePoolablePopUp(kPath);
        return shown ? shown->GetComponent<CountingPopUp>() : nullptr;
    }
    // Looked up on each call and not stored, because reloading the scene makes another canvas.
    engine::Transform* Canvas() { return &engine->Find("Canvas")->transform(); }

    static constexpr const char* kPath = "PopUps/TestPopUp";
    TempDir resources;
    PopUpManager* manager = nullptr;
};

TEST_F(PopUpTest, APreloadedPopUpIsShownResetAndReturnedToThePoolOnClose) {
    ASSERT_TRUE(manager->IsReady());
    ASSERT_EQ(manager->poolablePopUpDict.size(), 1u) << "a path listed twice is made once";
    engine::GameObject* pooled = manager->poolablePopUpDict.at(kPath).Get();
    EXPECT_FALSE(pooled->activeSelf());
    EXPECT_EQ(pooled->transform().parent(), &manager->transform());
    // Preloading ends with a release, so the count stands at 1 before anything was shown and
    // reaches 2 at the first close.
    EXPECT_EQ(pooled->GetComponent<CountingPopUp>()->releases, 1);

    CountingPopUp* popUp = Show();
    ASSERT_EQ(popUp->gameObject(), pooled);
    EXPECT_EQ(popUp->resets, 1);
    EXPECT_TRUE(popUp->isPoolable);
    EXPECT_EQ(popUp->popUpName, kPath);
    EXPECT_EQ(popUp->transform().parent(), Canvas());
    EXPECT_EQ(manager->activePopUps.size(), 1u);
    Step();

    popUp->okButton->onClick.Invoke();  // OK closes
    EXPECT_FALSE(pooled->activeSelf());
    EXPECT_EQ(pooled->transform().parent(), &manager->transform());
    EXPECT_EQ(popUp->releases, 2);
    EXPECT_TRUE(manager->activePopUps.empty());
    // The count staying at 2 shows that a repeated close does not release the pop-up to the pool
    // twice.
    popUp->ClosePopUp();  // closing again does nothing
    EXPECT_EQ(popUp->releases, 2);

    EXPECT_EQ(Show(), popUp) << "the same object again";
    EXPECT_EQ(popUp->resets, 2);
}

TEST_F(PopUpTest, WhileThePooledOneShowsTheSamePathGivesAFreshOneThatIsDestroyedOnClose) {
    CountingPopUp* pooled = Show();
    // The pool holds one object for this path and the first call took it, so the second call has
    // to make another. That one is not poolable, and showing it does not reset it.
    CountingPopUp* fresh = Show();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, pooled);
    EXPECT_FALSE(fresh->isPoolable);
    EXPECT_EQ(fresh->resets, 0);
    EXPECT_EQ(manager->activePopUps.size(), 2u);
    // A Ref turns null once its object is destroyed, so it can be tested after the step, where a
    // plain pointer would dangle.
    engine::Ref<engine::GameObject> freshObject = fresh->gameObject();
    fresh->ClosePopUp();
    // Closed twice within one frame, before the step after which the object is gone.
    fresh->ClosePopUp();
    Step();
    EXPECT_FALSE(freshObject);

    manager->CloseAllPopUps();
    EXPECT_TRUE(manager->activePopUps.empty());
    EXPECT_FALSE(pooled->gameObject()->activeSelf());
}

TEST_F(PopUpTest, APooledPopUpLeftOpenAtASceneChangeGoesWithTheSceneAndIsMadeAfreshLater) {
    engine::Ref<engine::GameObject> shown = Show()->gameObject();
    engine->LoadScene("Menu");
    Step();
    // An open pop-up hangs under the scene's canvas and no longer under the manager, so it shares
    // the scene's fate.
    EXPECT_FALSE(shown) << "destroyed with its scene";
    manager->PrintActivePopUps();
    // The manager must drop the destroyed pop-up from its active list although nobody closed it.
    EXPECT_TRUE(log.Contains("Active PopUp Count : 0"));

    CountingPopUp* next = Show();
    ASSERT_NE(next, nullptr);
    // The pooled object is gone, so the path now yields an unpooled one that is destroyed on
    // close.
    EXPECT_FALSE(next->isPoolable);
    EXPECT_EQ(next->resets, 0);
    EXPECT_EQ(next->transform().parent(), Canvas());
}

TEST_F(PopUpTest, TheOpeningOvershootsThenSettlesWhileTheBackgroundFadesBackInEvenWhenPaused) {
    // With game time stopped, the animation can only advance on unscaled time.
    engine::Time::SetTimeScale(0);
    CountingPopUp* popUp = Show();
    Step();  // starts from nothing
    EXPECT_LT(popUp->transform().localScale().x, 0.2f);
    EXPECT_EQ(popUp->transparentBG->color, engine::Color::clear());
    float largest = 0;
    // Keeps the largest scale over 60 frames, so the test finds the 1.2 peak without knowing the
    // frame it falls on.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        largest = std::max(largest, popUp->transform().localScale().x);
    }
    EXPECT_NEAR(largest, 1.2f, 0.02f);
    EXPECT_FLOAT_EQ(popUp->transform().localScale().x, 1.0f);
    // The fade must end at the template's own colour with alpha 0.6, not at full opacity.
    EXPECT_EQ(popUp->transparentBG->color, (engine::Color{0, 0, 0, 0.6f}));
}

TEST_F(PopUpTest, MessagesAndExtraButtonListenersAccumulateAndMissingButtonsAreSkipped) {
    CountingPopUp* popUp = Show();
    popUp->SetMessage("Hello");
    EXPECT_EQ(popUp->messageLabel->text, "Hello");
    int calls = 0;
    popUp->SetCallBackForOkButton([&] { ++calls; });
    popUp->SetCallBackForOkButton([&] { ++calls; });
    popUp->SetCallBackForCancelButton([&] { ++calls; });  // no cancel button
    popUp->okButton->onClick.Invoke();
    // Both OK listeners ran, since the second did not replace the first. The cancel listener had
    // no button to attach to and was dropped without an error.
    EXPECT_EQ(calls, 2);
}

TEST_F(PopUpTest, InterfacePiecesGoUnderTheGivenParentOrTheFirstCanvasAtScaleOneAndPositionZero) {
    engine::GameObject* piece = CorvaneUtilities::CreateUIPrefab(kPath);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->transform().parent(), Canvas());
    EXPECT_EQ(piece->transform().localScale(), engine::Vector3::one());
    EXPECT_EQ(piece->transform().localPosition(), engine::Vector3::zero());

    // An explicit parent takes precedence over the first canvas.
    engine::GameObject* unpooled = CorvaneUtilities::CreatePopUp(kPath, &piece->transform());
    EXPECT_EQ(unpooled->transform().parent(), &piece->transform());
    EXPECT_EQ(unpooled->GetComponent<engine::RectTransform>()->anchorMax(), engine::Vector2::one()) << "stretched";

    auto* foreground = engine::GameObject::Create("Foreground");
    foreground->tag = "CanvasFG";
    foreground->transform().SetParent(Canvas(), false);
    engine::PoolSettings settings;
    settings.prefab = engine::Resources::Load<engine::Prefab>(kPath);
    engine::Pools::Get().Create("Pool_Test", settings);
    // The two helpers differ in the parent they choose for the same pool: this one takes the
    // object tagged CanvasFG, the other the first Canvas.
    EXPECT_EQ(Utilities::CreateUIPrefabWithPool("Pool_Test")->transform().parent(), &foreground->transform());
    EXPECT_EQ(CorvaneUtilities::CreateUIPrefabWithPool("Pool_Test")->transform().parent(), Canvas());
    EXPECT_EQ(CorvaneUtilities::CreateUIPrefab("PopUps/Nothing"), nullptr);
    EXPECT_TRUE(log.Contains("Resource not found: PopUps/Nothing", engine::LogLevel::Error));
}

}  // namespace
