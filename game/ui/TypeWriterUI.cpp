/*
 * Reveals localized labels one after another. Awake and Refresh both start Type, which stores and
 * blanks the texts before it types the first, then cuts each one at the positions from
 * CharacterEnds so that no UTF-8 character is split.
 */
#include "game/ui/TypeWriterUI.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizedUI.h"

namespace velmora {

void TypeWriterUI::Fields(engine::FieldTable<TypeWriterUI>& t) {
    t.Add("targetTextUIList", &TypeWriterUI::targetTextUIList)
        .Add("durationBetweenLetters", &TypeWriterUI::durationBetweenLetters);
}

// For "aé", which is three bytes, the result is 0, 1, 3: the last byte of "é" is a continuation
// byte, so no cut falls before it. An empty text gives just 0.
std::vector<size_t> TypeWriterUI::CharacterEnds(const std::string& text) {
    std::vector<size_t> ends{0};
    for (size_t i = 1; i <= text.size(); ++i)  // a character ends where no continuation byte follows
        if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ends.push_back(i);
    return ends;
}

void TypeWriterUI::Awake() { Refresh(); }

void TypeWriterUI::Refresh() {
    // A run still in progress would write to the same labels and share currentIndex.
    StopRoutine(typing);
    typing = StartRoutine(Type());
}

engine::Text* TypeWriterUI::Label(int index) const {
    LocalizedUI* localized = targetTextUIList[index].Get();
    return localized ? localized->text.Get() : nullptr;
}

engine::Routine TypeWriterUI::Type() {
    co_await engine::Wait::EndOfFrame();
    currentIndex = 0;
    targetTextList.clear();
    for (int i = 0; i < int(targetTextUIList.size()); ++i) {
        // The text is refreshed before it is stored, so a restart halfway through does not take a
        // half-typed string for the whole one.
        if (LocalizedUI* localized = targetTextUIList[i].Get())
            localized->RefreshText(localized->localizationKey, localized->localizationParameters);
        engine::Text* label = Label(i);
        targetTextList.push_back(label ? label->text : "");
        if (label) label->text.clear();
    }
    for (; currentIndex < int(targetTextUIList.size()); ++currentIndex) {
        const std::string whole = targetTextList[currentIndex];
        // The first cut is 0, so each entry begins with one empty pause; an entry without a label
        // takes just that pause.
        for (size_t end : CharacterEnds(whole)) {
            if (engine::Text* label = Label(currentIndex)) label->text = whole.substr(0, end);
            co_await engine::Wait::Seconds(durationBetweenLetters);
        }
    }
}

}  // namespace velmora
