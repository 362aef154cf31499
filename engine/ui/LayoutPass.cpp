/*
 * Lays out an interface tree from the root down, and writes the values such a pass depends on into
 * a flat list of words. Comparing two such lists tells whether a tree needs another pass. The two
 * walks must stay in step: a setting that LayoutTree comes to depend on has to be recorded as
 * well, or changes to it go unnoticed.
 */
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
    // The order matters: the fitter settles the size, Apply puts it into effect, and Arrange then
    // divides that space. Children come last, since Arrange may move or resize them. An object
    // without a RectTransform ends the descent on its branch.
    if (ContentSizeFitter* fitter = parts.fitter.Get(); fitter && fitter->isActiveAndEnabled()) fitter->Fit();
    root.Apply();
    if (LayoutGroup* group = parts.layout.Get(); group && group->isActiveAndEnabled()) group->Arrange();
    const Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (auto* child = t.GetChild(i)->gameObject()->GetComponent<RectTransform>()) LayoutTree(*child);
}

namespace {

void RecordParts(const RectTransform& rt, LayoutInputs& into) {
    rt.AddLayoutInputs(into);
    const UiParts& parts = rt.parts();
    if (const ContentSizeFitter* fitter = parts.fitter.Get())
        into.Add(int(fitter->horizontalFit)), into.Add(int(fitter->verticalFit));
    if (const LayoutGroup* group = parts.layout.Get()) group->AddLayoutInputs(into);
    if (const auto* element = rt.GetComponent<LayoutElement>()) element->AddLayoutInputs(into);
}

void RecordObject(const GameObject& object, LayoutInputs& into) {
    into.Add(object.id().index), into.Add(object.id().generation);
    into.Add(object.activeSelf());
    // LayoutTree skips an inactive object with all below it, so changes there need no new pass.
    if (!object.activeSelf()) return;
    const Transform& t = object.transform();
    into.Add(t.localPosition()), into.Add(t.localRotation()), into.Add(t.localScale());
    const auto& components = object.Components();
    // The counts keep trees of different shape from yielding the same run of words.
    into.Add(int(components.size()));
    // Bit 0 is the component's own switch and bit 1 its effective state: enabled under an inactive
    // parent gives 1, fully active gives 3.
    for (const auto& c : components) into.Add(int(c->enabled()) | int(c->isActiveAndEnabled()) << 1);
    if (const auto* rt = object.GetComponent<RectTransform>()) RecordParts(*rt, into);
    into.Add(t.childCount());
    for (int i = 0; i < t.childCount(); ++i) RecordObject(*t.GetChild(i)->gameObject(), into);
}

}  // namespace

void RecordLayoutInputs(const RectTransform& root, LayoutInputs& into) {
    into.Clear();
    into.Add(root.transform().position());  // a root canvas may hang below a plain object
    if (const Canvas* canvas = root.GetComponent<Canvas>()) canvas->AddLayoutInputs(into);
    RecordObject(*root.gameObject(), into);
}

}  // namespace engine
