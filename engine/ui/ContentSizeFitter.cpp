/*
 * Resizes an element along the axes set to PreferredSize, using what LayoutGroup::PreferredOf
 * reports, and announces through RectTransform::PartsChanged when the fitter appears or goes away.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit() {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    if (horizontalFit == FitMode::PreferredSize)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, LayoutGroup::PreferredOf(*rt, 0));
    // Height is asked for after the width is set, since a flexible grid derives its row count from
    // the current width.
    if (verticalFit == FitMode::PreferredSize)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, LayoutGroup::PreferredOf(*rt, 1));
}

void ContentSizeFitter::Awake() { RectTransform::PartsChanged(*gameObject()); }
void ContentSizeFitter::OnDestroy() { RectTransform::PartsChanged(*gameObject()); }

void ContentSizeFitter::Fields(FieldTable<ContentSizeFitter>& t) {
    t.Add("horizontalFit", &ContentSizeFitter::horizontalFit).Add("verticalFit", &ContentSizeFitter::verticalFit);
}

}  // namespace engine
