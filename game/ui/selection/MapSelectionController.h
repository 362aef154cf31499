#pragma once
// The map pages in their page scroller: opens on the selected map's page, and its play button plays the
// map of the page in view.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Button;
class PageScroller;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class MapButtonUI;

class MapSelectionController : public engine::Component {
public:
    std::vector<engine::Ref<MapButtonUI>> buttonList;  // page order; empty: every MapButtonUI below
    engine::Ref<engine::PageScroller> scrollSnap;
    engine::Ref<engine::Button> playButton;  // the screen's play button

    static void Fields(engine::FieldTable<MapSelectionController>& t);

    void Start() override;
    void SetLastSelectedMap();
    void StartGameClicked();
};

}  // namespace velmora
