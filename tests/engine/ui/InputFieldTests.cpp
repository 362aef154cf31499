/*
 * Drives an InputField the way a player would, with taps, typed text and key presses, and checks
 * its text, caret and events. The fixture builds a box holding a label and a placeholder, links
 * them to the field and records what its two listeners receive. A tap inside the box has to come
 * before typing, since text typed without focus is dropped. The helpers then step the engine so
 * that the input is handled before a test reads the result.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputCaret.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "tests/engine/ui/UiTest.h"

#include <string>
#include <vector>

using namespace engine;
using velmora_test::UiTest;

namespace {

class InputFieldTest : public UiTest {
protected:
    InputFieldTest() {
        auto* box = Add<Image>("NameInput", root(), {100, 100, 300, 50});
        RectTransform& boxRect = *box->GetComponent<RectTransform>();
        label = Add<Text>("Text", boxRect, {10, 5, 280, 40});
        hint = Add<Text>("Placeholder", boxRect, {10, 5, 280, 40});
        hint->text = "Enter a name";
        field = box->gameObject()->AddComponent<InputField>();
        field->textComponent = label;
        field->placeholder = hint;
        field->characterLimit = 8;
        field->onValueChanged.AddListener([this](const std::string& v) { changes.push_back(v); });
        field->onEndEdit.AddListener([this](const std::string& v) { ended.push_back(v); });
        Add<Image>("Elsewhere", root(), {500, 100, 100, 100});
    }
    // A focused field ends its edit when the engine goes: the listeners' vectors must still be there.
    ~InputFieldTest() override { engine.reset(); }
    void Type(const std::string& text) {
        finger->Type(text);
        Step();
    }
    void Key(KeyCode key) {
        finger->KeyPress(key);
        Step(2);
    }

    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    // Derived members are destroyed before those of the base class, so the destructor has to reset
    // the engine itself while these still exist.
    std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, TypingNeedsFocusAndStopsAtTheLimit) {
    Type("ignored");
    EXPECT_EQ(field->text(), "");
    Tap({200, 125});
    EXPECT_TRUE(field->isFocused());
    Type("Zoë");
    // "Zoë" leaves room for five more characters, so "Drive" goes in and "r99" is dropped.
    Type("Driver99");
    EXPECT_EQ(field->text(), "ZoëDrive");  // eight characters, not eight bytes
    EXPECT_EQ(label->text, "ZoëDrive");
    EXPECT_FALSE(hint->enabled());
    EXPECT_EQ(field->caretPosition(), 8);
    EXPECT_EQ(changes, (std::vector<std::string>{"Zoë", "ZoëDrive"}));
}

TEST_F(InputFieldTest, TheCaretEditsWhereItStands) {
    Tap({200, 125});
    Type("Rider");
    Key(KeyCode::Home);
    // Delete takes the R in front of the caret ("ider"), G goes in at the start ("Gider"), and
    // Backspace at the end takes the r.
    Key(KeyCode::Delete);
    Type("G");
    Key(KeyCode::End);
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "Gide");
    Key(KeyCode::Left);
    EXPECT_EQ(field->caretPosition(), 3);
    field->SetText("TooLongAName");
    EXPECT_EQ(field->text(), "TooLongA");
    // Replacing the text from code leaves the caret at 3 instead of moving it to the end.
    EXPECT_EQ(field->caretPosition(), 3);
}

TEST_F(InputFieldTest, ReturnOrAClickElsewhereEndsTheEdit) {
    Tap({200, 125});
    Type("Ada");
    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"Ada"});

    Tap({200, 125});
    // Focusing again keeps the old text and typing continues at its end.
    Type("m");
    Tap({550, 150});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Ada", "Adam"}));
    Type("x");
    EXPECT_EQ(field->text(), "Adam");
}

TEST_F(InputFieldTest, TheCaretBlinksAfterTheLastCharacterWhileFocused) {
    Tap({200, 125});
    auto* caret = label->GetComponent<InputCaret>();
    ASSERT_NE(caret, nullptr);
    Type("ab");
    Rect afterTwo = caret->CaretRect();
    Key(KeyCode::Left);
    Rect afterOne = caret->CaretRect();
    // A hidden caret reports zero width, so these asserts make sure that both positions were read
    // while it was showing.
    ASSERT_GT(afterTwo.width, 0);
    ASSERT_GT(afterOne.width, 0);
    EXPECT_GT(afterTwo.x, afterOne.x);
    EXPECT_GT(afterOne.x, label->rectTransform().rect().x);
    StepSeconds(0.75);  // in the dark half of the blink
    EXPECT_EQ(caret->CaretRect().width, 0);
    Key(KeyCode::Return);
    StepSeconds(1);
    EXPECT_EQ(caret->CaretRect().width, 0);
}

}  // namespace
