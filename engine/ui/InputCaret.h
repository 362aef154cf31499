#pragma once
// Draws an input field's caret over the field's text: a thin bar after the character at the caret. The
// input field adds it to its text object; it takes no hits.
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

class InputField;
class Text;

class InputCaret : public Graphic {
public:
    InputCaret() { raycastTarget = false; }
    Ref<InputField> field;

    // Where the caret stands in the text's own space (zero size when hidden).
    Rect CaretRect() const;
    void Draw(UiDrawList& list, const GraphicPlacement& at) const override;
    static void Fields(FieldTable<InputCaret>& t);
};

}  // namespace engine
