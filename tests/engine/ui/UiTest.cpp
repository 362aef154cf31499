/*
 * Sets up the screen, finger and canvas the UI tests share, and places elements on it. The screen
 * size is set before the canvas is made, so its first layout already has a scale of one.
 */
#include "tests/engine/ui/UiTest.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace velmora_test {

using namespace engine;

UiTest::UiTest() {
    Screen::SetSize(800, 600);
    finger = ScriptedInput::Install();
    canvas = MakeCanvas("Canvas");
}

Canvas* UiTest::MakeCanvas(const std::string& name, int sortingOrder) {
    auto* c = GameObject::Create(name)->AddComponent<Canvas>();
    c->referenceResolution = {800, 600};
    c->sortingOrder = sortingOrder;
    c->rectTransform().ApplyTree();
    return c;
}

RectTransform& UiTest::Element(const std::string& name, RectTransform& parent, Rect area) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetParent(&parent.transform(), false);
    auto* rt = object->AddComponent<RectTransform>();
    // Anchors and pivot at the bottom-left make the area's numbers usable as they are: {10, 10,
    // 60, 30} covers x 10 to 70 and y 10 to 40.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({area.width, area.height});
    rt->SetAnchoredPosition({area.x, area.y});
    return *rt;
}

void UiTest::Tap(Vector2 at) {
    finger->Tap(at);
    Step(2);
}

}  // namespace velmora_test
