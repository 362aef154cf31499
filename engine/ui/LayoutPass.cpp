#include "engine/ui/LayoutPass.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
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

namespace {

void RecordComponent(const Component& c, LayoutInputs& into) {
    into.Add(c.typeNumber());
    into.Add(c.enabled());
    into.Add(c.isActiveAndEnabled());
    if (auto* rt = ComponentCast<RectTransform>(&c)) rt->AddLayoutInputs(into);
    else if (auto* group = ComponentCast<LayoutGroup>(&c)) group->AddLayoutInputs(into);
    else if (auto* element = ComponentCast<LayoutElement>(&c)) element->AddLayoutInputs(into);
    else if (auto* fitter = ComponentCast<ContentSizeFitter>(&c)) into.Add(int(fitter->horizontalFit)), into.Add(int(fitter->verticalFit));
    else if (auto* canvas = ComponentCast<Canvas>(&c)) canvas->AddLayoutInputs(into);
}

void RecordObject(const GameObject& object, LayoutInputs& into) {
    into.Add(object.id().index), into.Add(object.id().generation);
    into.Add(object.activeSelf());
    if (!object.activeSelf()) return;
    const Transform& t = object.transform();
    into.Add(t.localPosition()), into.Add(t.localRotation()), into.Add(t.localScale());
    into.Add(int(object.Components().size()));
    for (const auto& c : object.Components()) RecordComponent(*c, into);
    into.Add(t.childCount());
    for (int i = 0; i < t.childCount(); ++i) RecordObject(*t.GetChild(i)->gameObject(), into);
}

}  // namespace

void RecordLayoutInputs(const RectTransform& root, LayoutInputs& into) {
    into.Clear();
    into.Add(root.transform().position());  // a root canvas may hang below a plain object
    RecordObject(*root.gameObject(), into);
}

}  // namespace engine
