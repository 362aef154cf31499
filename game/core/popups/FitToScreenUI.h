#pragma once
// Shrinks a dialog's panel to fit its parent (the screen a pop-up covers) with a margin: a layout made
// for a portrait phone stays whole in a landscape desktop window. It never grows the panel.
#include "engine/core/Component.h"

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

class FitToScreenUI : public engine::Component {
public:
    float margin = 0.96f;  // the share of the parent's width and height the panel may take

    static void Fields(engine::FieldTable<FitToScreenUI>& t);
    // The scale at which a rectangle of `size` fits in `space` with the margin; 1 at most.
    static float FitScale(float width, float height, float spaceWidth, float spaceHeight, float margin);

    void LateUpdate() override;
};

}  // namespace velmora
