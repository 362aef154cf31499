/*
 * Rescales a panel each frame, after the regular updates, so it follows changes in its own or its
 * parent's size.
 */
#include "game/core/popups/FitToScreenUI.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace velmora {

void FitToScreenUI::Fields(engine::FieldTable<FitToScreenUI>& t) { t.Add("margin", &FitToScreenUI::margin); }

float FitToScreenUI::FitScale(float width, float height, float spaceWidth, float spaceHeight, float margin) {
    // A panel without area, such as one not laid out yet, would divide by zero.
    if (width <= 0 || height <= 0) return 1;
    // One factor for both axes keeps the proportions. A 1000x500 panel in an 800x600 space with
    // margin 0.96 gets min(1, 0.768, 1.152) = 0.768.
    return std::min({1.0f, spaceWidth * margin / width, spaceHeight * margin / height});
}

void FitToScreenUI::LateUpdate() {
    auto* rect = GetComponent<engine::RectTransform>();
    engine::RectTransform* parent = rect ? rect->parentRect() : nullptr;
    if (!parent) return;
    const engine::Vector2 own = rect->size(), space = parent->size();
    const float scale = FitScale(own.x, own.y, space.x, space.y, margin);
    // Written only on a change, judged by x alone because x and y get the same value.
    if (transform().localScale().x != scale) transform().SetLocalScale({scale, scale, 1});
}

}  // namespace velmora
