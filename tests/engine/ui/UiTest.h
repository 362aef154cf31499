#pragma once
// A fresh engine with an 800x600 screen, one canvas at its reference size (one canvas unit = one pixel)
// and a scripted finger. Elements are placed by their rectangle in the parent's space, bottom-left based.
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

#include <memory>
#include <ostream>
#include <string>

namespace engine {
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.x << ", " << r.y << ", " << r.width << "x" << r.height << ")";
}
}  // namespace engine

namespace velmora_test {

class UiTest : public EngineTest {
protected:
    UiTest();

    engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0);
    // An element covering `area` of its parent (x, y from the parent's bottom-left corner).
    engine::RectTransform& Element(const std::string& name, engine::RectTransform& parent, engine::Rect area);
    template <class T> T* Add(const std::string& name, engine::RectTransform& parent, engine::Rect area) {
        return Element(name, parent, area).gameObject()->AddComponent<T>();
    }
    engine::RectTransform& root() { return canvas->rectTransform(); }
    // Presses at a point and lifts the finger, one frame each.
    void Tap(engine::Vector2 at);

    engine::Canvas* canvas = nullptr;
    std::shared_ptr<engine::ScriptedInput> finger;
};

}  // namespace velmora_test
