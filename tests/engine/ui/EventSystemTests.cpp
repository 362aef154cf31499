/*
 * Sends scripted touches and mouse movements through the interface and checks which control
 * reacts. ButtonAt places a button that adds its name to clicks, so a test taps a point and then
 * compares the list of names. The cases cover overlap within a canvas and between canvases,
 * presses on child graphics, controls and groups that are switched off, tints, hovering and
 * toggles. Pointer actions take effect only when frames run, so Press, MoveTo and Release are
 * followed by Step before anything is checked.
 */
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiModule.h"
#include "tests/engine/ui/UiTest.h"

#include <string>
#include <vector>

using namespace engine;
using velmora_test::UiTest;

namespace {

class EventSystemTest : public UiTest {
protected:
    // The image comes first because it gives the button an area that pointers can hit, and the
    // button then joins it on the same object. Without a parent the button goes directly under the
    // root canvas. The listener keeps its own copy of the name, since the argument is gone by the
    // time of a click.
    Button* ButtonAt(const std::string& name, Rect area, RectTransform* parent = nullptr) {
        auto* image = Add<Image>(name, parent ? *parent : root(), area);
        auto* button = image->gameObject()->AddComponent<Button>();
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
    // Names in the order the listeners ran; tests clear it between taps to judge each one alone.
    std::vector<std::string> clicks;
};

TEST_F(EventSystemTest, AClickOnOverlappingButtonsReachesOnlyTheTopOne) {
    ButtonAt("Below", {100, 100, 200, 100});
    Button* above = ButtonAt("Above", {150, 120, 200, 100});
    // Below covers x 100 to 300 and y 100 to 200, Above covers x 150 to 350 and y 120 to 220.
    Tap({200, 150});  // inside both
    EXPECT_EQ(clicks, std::vector<std::string>{"Above"});

    above->transform().SetAsFirstSibling();  // now drawn first, so below the other
    clicks.clear();
    Tap({200, 150});
    EXPECT_EQ(clicks, std::vector<std::string>{"Below"});

    clicks.clear();
    // Past the right and top edges of Below, at 300 and 200, but still within Above.
    Tap({320, 210});  // only the one that reaches further
    EXPECT_EQ(clicks, std::vector<std::string>{"Above"});
}

TEST_F(EventSystemTest, ALaterCanvasIsAboveAnEarlierOneUnlessItsSortingOrderIsLower) {
    Canvas* front = MakeCanvas("Front");
    ButtonAt("Back", {0, 0, 200, 200});
    // Both buttons fill the same rectangle, so only the order of the canvases can decide between
    // them.
    ButtonAt("Front", {0, 0, 200, 200}, &front->rectTransform());
    Tap({50, 50});
    EXPECT_EQ(clicks, std::vector<std::string>{"Front"});

    front->sortingOrder = -1;
    clicks.clear();
    Tap({50, 50});
    EXPECT_EQ(clicks, std::vector<std::string>{"Back"});
}

TEST_F(EventSystemTest, APressOnALabelReachesItsButton) {
    Button* button = ButtonAt("Play", {100, 100, 200, 80});
    // The label's rectangle is relative to the button, so it covers (110, 110) to (290, 170) and
    // the tap at (150, 130) lands on it. The text has no click handling, so the press has to go up
    // to the button on its parent.
    Add<Text>("Label", *button->GetComponent<RectTransform>(), {10, 10, 180, 60})->text = "PLAY";
    Tap({150, 130});
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
}

TEST_F(EventSystemTest, ListenersAccumulateAndRunInOrder) {
    Button* button = ButtonAt("Ok", {0, 0, 100, 100});
    button->onClick.AddListener([this] { clicks.push_back("second"); });
    // Placed between two working listeners to show that an exception is logged and does not keep
    // the later ones from running.
    button->onClick.AddListener([] { throw std::runtime_error("broken listener"); });
    button->onClick.AddListener([this] { clicks.push_back("third"); });
    Tap({50, 50});
    // "Ok" comes first because ButtonAt added that listener before the test added its own.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Ok", "second", "third"}));
    EXPECT_TRUE(log.Contains("broken listener", LogLevel::Error));
}

TEST_F(EventSystemTest, NoClickWhenTheButtonIsOffOrTheFingerLeavesIt) {
    Button* button = ButtonAt("Buy", {0, 0, 100, 100});
    button->interactable = false;
    Tap({50, 50});
    EXPECT_TRUE(clicks.empty());

    button->interactable = true;
    // The button itself is interactable again, so from here the group alone has to hold the click
    // back.
    auto* group = button->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap({50, 50});
    EXPECT_TRUE(clicks.empty());

    group->interactable = true;
    // Pressed on the button but released away from it, which must not count as a click.
    finger->Press({50, 50}).MoveTo({300, 300}).Release();
    Step(3);
    EXPECT_TRUE(clicks.empty());

    // A normal tap still works, so the empty lists above come from the conditions tested and not
    // from a button that had stopped responding.
    Tap({50, 50});
    EXPECT_EQ(clicks, std::vector<std::string>{"Buy"});
}

TEST_F(EventSystemTest, AGroupThatDoesNotBlockLetsPointersThrough) {
    ButtonAt("Below", {0, 0, 200, 200});
    // Lies exactly over the other button and would take the tap if it blocked pointers.
    Button* veil = ButtonAt("Veil", {0, 0, 200, 200});
    veil->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Tap({50, 50});
    EXPECT_EQ(clicks, std::vector<std::string>{"Below"});

    // Blocking is restored first, so that the image's own setting is the only thing letting the
    // tap through.
    veil->GetComponent<CanvasGroup>()->blocksRaycasts = true;
    veil->GetComponent<Image>()->raycastTarget = false;  // an image can opt out by itself too
    clicks.clear();
    Tap({50, 50});
    EXPECT_EQ(clicks, std::vector<std::string>{"Below"});
}

TEST_F(EventSystemTest, ThePressedTintShowsWhileTheFingerHoldsTheButton) {
    Button* button = ButtonAt("Pause", {0, 0, 100, 100});
    Image* image = button->GetComponent<Image>();
    finger->Press({50, 50});
    Step();
    EXPECT_EQ(button->currentState(), SelectionState::Pressed);
    EXPECT_EQ(image->tint(), button->colors.pressedColor);

    finger->Release();
    Step();
    EXPECT_EQ(button->currentState(), SelectionState::Normal);
    EXPECT_EQ(image->tint(), button->colors.normalColor);

    // Changing the flag is enough; the tint follows in the next frame without any pointer action.
    button->interactable = false;
    Step();
    EXPECT_EQ(image->tint(), button->colors.disabledColor);
}

// Records, as game code would in Update, whether the touch that began this frame is over the interface.
struct OverUiProbe : Component {
    // Gets an entry only when a touch begins, so moving a held finger adds nothing.
    std::vector<bool> seen;
    void Update() override {
        for (const Touch& t : Input::touches())
            if (t.phase == TouchPhase::Began) seen.push_back(Input::IsPointerOverUi(t.fingerId));
    }
};

TEST_F(EventSystemTest, ATouchThatStartsOverAPanelIsOverTheInterface) {
    Add<Image>("Panel", root(), {0, 400, 800, 200});
    auto* probe = GameObject::Create("Probe")->AddComponent<OverUiProbe>();
    Step();

    // The panel covers y from 400 to 600 across the canvas, so this touch begins on it and the
    // later ones at y = 100 miss it.
    finger->Press({400, 500});
    Step();
    EXPECT_TRUE(Input::IsPointerOverUi(0));
    finger->MoveTo({400, 100});  // still the same touch, now over the world
    Step();
    EXPECT_FALSE(Input::IsPointerOverUi(0));
    finger->Release().Press({400, 100});
    // Two frames, so that the release and the new press are both played out.
    Step(2);
    // One entry per touch: the first began over the panel, the second over the world. The drag off
    // the panel in between left no entry.
    EXPECT_EQ(probe->seen, (std::vector<bool>{true, false}));
}

TEST_F(EventSystemTest, TheMouseHoversAndClicks) {
    // Replaces the fixture's finger with a mouse, which can be over a button without pressing it.
    // Its pointer id is -1, where the first touch has 0.
    finger = ScriptedInput::Install(ScriptedInput::Pointer::Mouse);
    Button* button = ButtonAt("Settings", {0, 0, 100, 100});
    finger->MoveTo({50, 50});
    Step();
    EXPECT_EQ(button->currentState(), SelectionState::Highlighted);
    EXPECT_TRUE(Input::IsPointerOverUi(-1));
    Tap({50, 50});
    EXPECT_EQ(clicks, std::vector<std::string>{"Settings"});
    finger->MoveTo({500, 500});
    Step();
    EXPECT_EQ(button->currentState(), SelectionState::Normal);
    EXPECT_FALSE(Input::IsPointerOverUi(-1));
}

TEST_F(EventSystemTest, AToggleFlipsOnClickAndShowsItsMark) {
    auto* background = Add<Image>("Sound", root(), {0, 0, 100, 100});
    auto* toggle = background->gameObject()->AddComponent<Toggle>();
    auto* mark = Add<Image>("Check", *background->GetComponent<RectTransform>(), {20, 20, 60, 60});
    // The toggle shows and hides this image as it turns on and off. The image also covers the
    // tapped point, so a tap has to reach the toggle through its child.
    toggle->graphic = mark;
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

    Tap({50, 50});
    // A new toggle starts switched on, so the first tap turns it off.
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(mark->enabled());
    Tap({50, 50});
    EXPECT_TRUE(toggle->isOn());
    toggle->SetIsOnWithoutNotify(false);
    // The two taps account for both entries; the silent change after them left none.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

}  // namespace
