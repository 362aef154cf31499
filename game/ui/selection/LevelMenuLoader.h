#pragma once
// The road map's scroller: one frame after it starts it glides to the current level (levels up to 10
// leave it at the start), and its play button starts the current level.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class ScrollRect;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class RoadMapSlotUI;

class LevelMenuLoader : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<RoadMapSlotUI> currentLevelSlot;
    engine::Ref<engine::Button> startButton;  // the road map's play button

    static void Fields(engine::FieldTable<LevelMenuLoader>& t);
    void Start() override;
    void StartButtonClicked();

    // Where the scroller goes for a current level, or none when it stays put.
    static float ScrollTarget(int currentLevel);

private:
    engine::Routine ScrollToCurrentLevel();
    engine::Tween scrollTween;
};

}  // namespace velmora
