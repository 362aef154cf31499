/*
 * Keeps a UTF-8 string and a caret that counts characters, and edits them from keyboard input
 * while focused. Each edit decodes the string to UTF-32, changes it there, encodes it back, then
 * moves the caret, refreshes the visible text and tells listeners. Focus follows selection:
 * OnSelect starts an edit, while OnDeselect, Return or disabling the component ends it. The caret
 * graphic on the text object reads its position and blink state back from here.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/json/FieldTable.h"
#include "engine/render/Font.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputCaret.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Writes one to four bytes per code point by its size: U+00E9 becomes C3 A9.
std::string EncodeUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool IsTypeable(char32_t c) { return c >= 0x20 && c != 0x7F; }

}  // namespace

// Cuts by characters, not bytes, so a multi-byte character is not split at the limit. The caret
// keeps its place unless the new text is shorter.
void InputField::SetTextWithoutNotify(std::string text) {
    std::u32string chars = DecodeUtf8(text);
    if (characterLimit > 0 && int(chars.size()) > characterLimit) chars.resize(size_t(characterLimit));
    value = EncodeUtf8(chars);
    caret = std::clamp(caret, 0, int(chars.size()));
    Show();
}

void InputField::SetText(std::string text) {
    std::string before = value;
    SetTextWithoutNotify(std::move(text));
    // Compared after the cut: with a limit of 3 and "abc" shown, setting "abcd" changes nothing
    // and raises no event.
    if (value != before) onValueChanged.Invoke(value);
}

void InputField::SetCaretPosition(int position) {
    // The clamp lets callers step past either end, as Left at 0 and Right at the last character
    // do.
    caret = std::clamp(position, 0, int(DecodeUtf8(value).size()));
    focusTime = Time::unscaledTime();  // a moved caret shows at once
}

bool InputField::caretVisible() const {
    if (!focused) return false;
    if (caretBlinkRate <= 0) return true;
    double period = 1.0 / caretBlinkRate;
    // The phase runs from focusTime, so each caret move restarts the lit half. At 0.85 blinks per
    // second the period is about 1.18 s, lit for the first 0.59 s.
    return std::fmod(Time::unscaledTime() - focusTime, period) < period / 2;
}

void InputField::ActivateInputField() {
    if (focused || !IsInteractable()) return;
    focused = true;
    AttachCaret();  // the text may have been given after the field woke
    SetCaretPosition(int(DecodeUtf8(value).size()));
}

void InputField::DeactivateInputField() {
    if (!focused) return;
    // Cleared before the selection is dropped: if that leads back here through OnDeselect, the
    // second call returns at once and onEndEdit fires once. The selection is only dropped while it
    // is still this object, so one that has already moved elsewhere stays.
    focused = false;
    if (UiModule* ui = UiModule::Find(); ui && ui->events().currentSelectedGameObject() == gameObject())
        ui->events().SetSelectedGameObject(nullptr);
    onEndEdit.Invoke(value);
}

void InputField::Insert(const std::string& typed) {
    std::u32string chars = DecodeUtf8(value), added;
    for (char32_t c : DecodeUtf8(typed))
        if (IsTypeable(c)) added += c;
    // Typing "abc" into 4 characters with a limit of 5 keeps only "a". The room is held at 0 or
    // more before the cast, as a negative number would become a huge size_t and lift the cap.
    if (characterLimit > 0) added.resize(std::min(added.size(), size_t(std::max(0, characterLimit - int(chars.size())))));
    if (added.empty()) return;
    chars.insert(size_t(caret), added);
    value = EncodeUtf8(chars);
    // Must follow the new value, since SetCaretPosition clamps against its length.
    SetCaretPosition(caret + int(added.size()));
    Show();
    onValueChanged.Invoke(value);
}

void InputField::Erase(int from, int count) {
    std::u32string chars = DecodeUtf8(value);
    // Delete with the caret after the last character ends here, without an event.
    if (from < 0 || from >= int(chars.size())) return;
    chars.erase(size_t(from), size_t(count));
    value = EncodeUtf8(chars);
    SetCaretPosition(from);
    Show();
    onValueChanged.Invoke(value);
}

void InputField::Update() {
    if (!focused) return;
    // Typed text goes in before the keys are handled, so they act on the caret after it. An erase
    // below can leave `length` too large for End, which the clamp in SetCaretPosition absorbs.
    if (const std::string& typed = Input::inputString(); !typed.empty()) Insert(typed);
    int length = int(DecodeUtf8(value).size());
    if (Input::GetKeyDown(KeyCode::Backspace) && caret > 0) Erase(caret - 1, 1);
    if (Input::GetKeyDown(KeyCode::Delete)) Erase(caret, 1);
    if (Input::GetKeyDown(KeyCode::Left)) SetCaretPosition(caret - 1);
    if (Input::GetKeyDown(KeyCode::Right)) SetCaretPosition(caret + 1);
    if (Input::GetKeyDown(KeyCode::Home)) SetCaretPosition(0);
    if (Input::GetKeyDown(KeyCode::End)) SetCaretPosition(length);
    if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

void InputField::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) EventSystem::Current().SetSelectedGameObject(gameObject());
}

void InputField::OnSelect() { ActivateInputField(); }

void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::Awake() {
    Selectable::Awake();
    AttachCaret();
    // Sends the loaded value through the setter to apply the limit and fill the text and
    // placeholder.
    SetTextWithoutNotify(value);
}

// Can run repeatedly: a caret graphic already on the text object is reused and pointed at this
// field.
void InputField::AttachCaret() {
    Text* shown = textComponent.Get();
    if (!shown) return;
    auto* caretGraphic = shown->GetComponent<InputCaret>();
    if (!caretGraphic) caretGraphic = shown->gameObject()->AddComponent<InputCaret>();
    caretGraphic->field = this;
}

void InputField::OnDisable() {
    // Disabling in mid-edit still ends the edit, so onEndEdit gets the value.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Show() {
    if (Text* shown = textComponent.Get()) shown->text = value;
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(value.empty());
}

// Text is loaded through the silent setter, so loading does not raise onValueChanged.
void InputField::Fields(FieldTable<InputField>& t) {
    t.Inherit<Selectable>()
        .Add("textComponent", &InputField::textComponent)
        .Add("placeholder", &InputField::placeholder)
        .Add("characterLimit", &InputField::characterLimit)
        .Add("caretBlinkRate", &InputField::caretBlinkRate)
        .Add("caretWidth", &InputField::caretWidth)
        .AddProperty<std::string>("text", &InputField::text, &InputField::SetTextWithoutNotify);
}

}  // namespace engine
