#pragma once
// The interface's part in the frame. At the start of a frame (after input is read) it lays the canvases
// out and turns the pointers into events; when the frame renders, as a screen layer above the cameras,
// it lays them out again (game code moved things), builds the draw list and paints it. A canvas whose
// tree reads as it did after its last pass (LayoutInputs) is not laid out again.
#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/UiDrawList.h"

#include <vector>

namespace engine {

class Canvas;
class Painter;

class UiModule : public EngineModule {
public:
    static constexpr int kScreenLayerOrder = 100;  // above the world; the debug overlay still draws on top

    UiModule();
    static UiModule& Get();   // the running engine's, made on first use
    static UiModule* Find();  // null when there is no engine or no interface yet

    Vector2 screenSize() const;  // pixels: the render device's, or the size set for logic tests

    EventSystem& events() { return eventSystem; }
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    std::vector<Canvas*> RootCanvases() const;  // in draw order

    void UpdateLayout();
    const UiDrawList& BuildDrawList();
    void Paint(Painter& painter);

    void BeginFrame() override;

private:
    struct CanvasEntry {
        Ref<Canvas> canvas;
        LayoutInputs laidOut;  // the tree as its last pass left it
        bool known = false;
    };
    std::vector<CanvasEntry> canvases;
    LayoutInputs current;
    EventSystem eventSystem{*this};
    UiDrawList list;
};

// The components documents may name: Canvas, RectTransform, Image, Text, Button, ...
void RegisterUiTypes();

}  // namespace engine
