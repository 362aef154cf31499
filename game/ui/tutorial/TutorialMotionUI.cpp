#include "game/ui/tutorial/TutorialMotionUI.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace velmora {
namespace {

// A share of the screen's width in the canvas's units, along which the piece slides and starts over.
void SlideRight(engine::Component& piece, float share, float seconds) {
    auto* rect = piece.GetComponent<engine::RectTransform>();
    if (!rect) return;
    float canvasScale = piece.transform().lossyScale().x > 0 ? piece.transform().lossyScale().x : 1;
    float distance = share * float(engine::Screen::width()) / canvasScale;
    engine::Vector2 from = rect->anchoredPosition();
    engine::Tweens::To<engine::RectTransform, engine::Vector2>(
        rect, [](engine::RectTransform& r) { return r.anchoredPosition(); },
        [](engine::RectTransform& r, engine::Vector2 v) { r.SetAnchoredPosition(v); }, from + engine::Vector2{distance, 0}, seconds)
        .SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace

// The canvas already draws straight on the screen, so the hand has no camera to take from it.
void TutorialHandUI::Start() { SlideRight(*this, kScreenShare, kSeconds); }

void TutorialLineUI::Start() { SlideRight(*this, kScreenShare, kSeconds); }

}  // namespace velmora
