#include "engine/ui/LayoutPass.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutTree(RectTransform& root) {
    GameObject& object = *root.gameObject();
    if (!object.activeSelf()) return;
    const UiParts& parts = root.parts();
    if (ContentSizeFitter* fitter = parts.fitter.Get(); fitter && fitter->isActiveAndEnabled()) fitter->Fit();
    root.Apply();
    if (LayoutGroup* group = parts.layout.Get(); group && group->isActiveAndEnabled()) group->Arrange();
    const Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (auto* child = t.GetChild(i)->gameObject()->GetComponent<RectTransform>()) LayoutTree(*child);
}

}  // namespace engine
