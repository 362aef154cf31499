/*
 * Drives layout, pointer events and painting from one list of canvases. BeginFrame and Paint both
 * go through UpdateLayout, so hit tests and drawing work from rectangles that match the tree at
 * that point. The draw list and the scratch layout record are members reused from call to call.
 */
#include "engine/ui/UiModule.h"

#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

#include <algorithm>

namespace engine {

namespace {
// This frame's pointers as the event system takes them: the touches, or the mouse when no finger is down.
std::vector<PointerSample> PointersFromInput(const InputModule& input) {
    std::vector<PointerSample> samples;
    for (const Touch& touch : input.touches()) {
        // A cancelled touch is handed over as ended, just like a lifted finger.
        bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        samples.push_back({touch.fingerId, touch.position, touch.phase == TouchPhase::Began, ended});
    }
    if (samples.empty() && input.mousePresent())
        samples.push_back({kMousePointerId, input.mousePosition(), input.buttonDown(0), input.buttonUp(0)});
    return samples;
}
}  // namespace

UiModule::UiModule() {
    // Made first, input reads the frame's events before the interface looks at them.
    InputModule::Get();
    // This callback and the one below look the module up on each call instead of capturing it, so
    // they do nothing when there is none.
    Input::SetPointerOverUiQuery([](int pointerId) {
        UiModule* ui = UiModule::Find();
        return ui && ui->events().IsPointerOverGameObject(pointerId);
    });
    RenderModule::Get().AddScreenLayer(kScreenLayerOrder, [](Painter& painter) {
        if (UiModule* ui = UiModule::Find()) ui->Paint(painter);
    });
}

UiModule& UiModule::Get() { return Engine::Current().GetOrAddModule<UiModule>(); }

UiModule* UiModule::Find() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->GetModule<UiModule>() : nullptr;
}

Vector2 UiModule::screenSize() const { return {float(Screen::width()), float(Screen::height())}; }

void UiModule::AddCanvas(Canvas& canvas) {
    Ref<Canvas> ref(&canvas);
    auto same = [&](const CanvasEntry& e) { return e.canvas == ref; };
    // Adding a canvas again keeps its first entry, and with it the record of its last layout.
    if (std::find_if(canvases.begin(), canvases.end(), same) == canvases.end()) canvases.push_back({ref});
}

void UiModule::RemoveCanvas(Canvas& canvas) {
    Ref<Canvas> ref(&canvas);
    std::erase_if(canvases, [&](const CanvasEntry& e) { return e.canvas == ref; });
}

std::vector<Canvas*> UiModule::RootCanvases() const {
    std::vector<Canvas*> roots;
    for (const CanvasEntry& entry : canvases)
        if (Canvas* c = entry.canvas.Get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    SortCanvases(roots);
    return roots;
}

void UiModule::UpdateLayout() {
    // Entries whose canvas is gone are dropped before the loop, so the indexes below do not shift
    // under it.
    std::erase_if(canvases, [](const CanvasEntry& e) { return !e.canvas; });
    RectTransform::InvalidateSizes();  // the screen or a canvas's settings may have changed
    for (size_t i = 0; i < canvases.size(); ++i) {  // by index: a pass may wake a canvas
        Canvas* canvas = canvases[i].canvas.Get();
        if (!canvas || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        RectTransform& root = canvas->rectTransform();
        RecordLayoutInputs(root, current);
        if (canvases[i].known && current == canvases[i].laidOut) continue;
        LayoutTree(root);
        // Recorded again because the pass itself may change what is read; compared with the
        // earlier record, the tree could look changed every time. The entry is reached by index
        // once more, as a canvas added during the pass may have moved the vector's storage.
        RecordLayoutInputs(root, canvases[i].laidOut);
        canvases[i].known = true;
    }
}

const UiDrawList& UiModule::BuildDrawList() {
    // The caller gets a reference to this one list, so the next build overwrites what it holds.
    list.Clear();
    for (const DrawEntry& entry : CollectDrawOrder(RootCanvases())) {
        // Set for every entry, even to none, so a clip does not carry over to the next graphic.
        list.SetClip(entry.clip);
        entry.graphic->Draw(list, entry.placement);
    }
    return list;
}

void UiModule::Paint(Painter& painter) {
    if (canvases.empty()) return;
    UpdateLayout();
    PaintDrawList(painter, BuildDrawList());
}

void UiModule::BeginFrame() {
    UpdateLayout();
    std::vector<PointerSample> samples = PointersFromInput(InputModule::Get());
    eventSystem.Process(samples);
}

}  // namespace engine
