/*
 * Turns the input field's caret index into a thin rectangle in the text's own space and draws it
 * with the text's colour. CaretRect measures the string up to the caret and the whole string, then
 * follows the text's alignment to find where the line starts. Draw works from that rectangle, so
 * an empty one means no caret that frame.
 */
#include "engine/ui/InputCaret.h"

#include "engine/core/Transform.h"
#include "engine/json/FieldTable.h"
#include "engine/render/Font.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// The bytes of the first `count` characters of UTF-8 text.
std::string_view FirstCharacters(std::string_view text, int count) {
    size_t end = 0;
    // Counts lead bytes and stops at the one after the last wanted character. For "aé" (61 C3 A9)
    // a count of 1 ends at byte 1 and a count of 2 takes all 3.
    for (int seen = 0; end < text.size(); ++end) {
        if ((uint8_t(text[end]) & 0xC0) == 0x80) continue;  // a continuation byte
        if (seen++ == count) break;
    }
    return text.substr(0, end);
}
}  // namespace

Rect InputCaret::CaretRect() const {
    InputField* owner = field.Get();
    const Text* text = GetComponent<Text>();
    if (!owner || !text || !owner->caretVisible()) return {};
    bool bold = text->fontStyle == FontStyle::Bold || text->fontStyle == FontStyle::BoldItalic;
    std::shared_ptr<Font> font = text->font.empty() ? nullptr : Resources::Load<Font>(text->font);
    if (!font) font = Font::Default(bold);
    int size = std::max(1, text->fontSize);
    float before = font ? font->Measure(FirstCharacters(text->text, owner->caretPosition()), size).x : 0;
    float whole = font ? font->Measure(text->text, size).x : 0;
    float lineHeight = font ? float(font->LineHeight(size)) : float(size) * 1.2f;

    Rect r = rectTransform().rect();
    int column = int(text->alignment) % 3, row = int(text->alignment) / 3;
    // The line starts at the left edge, half its width left of centre, or its full width left of
    // the right edge. Centred at 0 with whole 100 and before 30, x is -20.
    float x = column == 0 ? r.x + before : column == 1 ? r.center().x - whole / 2 + before : r.xMax() - whole + before;
    float y = row == 0 ? r.yMax() - lineHeight : row == 1 ? r.center().y - lineHeight / 2 : r.y;
    return {x - owner->caretWidth / 2, y, owner->caretWidth, lineHeight};
}

void InputCaret::Draw(UiDrawList& list, const GraphicPlacement& at) const {
    Rect caret = CaretRect();
    const Text* text = GetComponent<Text>();
    if (caret.width <= 0 || !text) return;
    list.AddTriangles(nullptr, FanTriangles(UnitSquare(), caret, at.toWorld, text->DrawColor(at.alpha)));
}

void InputCaret::Fields(FieldTable<InputCaret>& t) { t.Add("field", &InputCaret::field); }

}  // namespace engine
