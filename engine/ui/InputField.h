#pragma once
// A one-line text input. A click focuses it; while focused it takes the text typed this frame (UTF-8 from
// engine/input), Backspace, Delete, the arrows, Home and End at its caret, and Return ends the edit. The
// value shows in `textComponent`, `placeholder` shows while it is empty, and `characterLimit` (in
// characters, 0 for none) caps what can be typed or set.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace engine {

class Text;

class InputField : public Selectable, public ISelectHandler, public IDeselectHandler {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;
    float caretBlinkRate = 0.85f;  // blinks per second; 0 keeps the caret steady
    float caretWidth = 2;          // canvas units
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return value; }
    void SetText(std::string text);              // cut to the limit; tells onValueChanged when it changes
    void SetTextWithoutNotify(std::string text);
    int caretPosition() const { return caret; }  // in characters
    void SetCaretPosition(int position);
    bool isFocused() const { return focused; }
    bool caretVisible() const;                   // focused and in the lit half of a blink

    void ActivateInputField();
    void DeactivateInputField();  // ends the edit: onEndEdit

    void OnPointerDown(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    static void Fields(FieldTable<InputField>& t);

private:
    void AttachCaret();
    void Insert(const std::string& typed);
    void Erase(int from, int count);
    void Show();

    std::string value;
    int caret = 0;
    bool focused = false;
    double focusTime = 0;
};

}  // namespace engine
