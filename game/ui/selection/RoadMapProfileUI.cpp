/*
 * Bobs the portrait up and down with an endless tween. RefreshUI can be called repeatedly: it
 * stops the old tween, finds the moving part if the reference is empty, and starts again from
 * height 0.
 */
#include "game/ui/selection/RoadMapProfileUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

namespace {
constexpr float kBobHeight = -25;
constexpr float kBobSeconds = 1.5f;
}  // namespace

void RoadMapProfileUI::Fields(engine::FieldTable<RoadMapProfileUI>& t) {
    t.Add("profileImage", &RoadMapProfileUI::profileImage).Add("bg", &RoadMapProfileUI::bg);
}

void RoadMapProfileUI::RefreshUI() {
    seq.Kill();
    if (!bg)
        if (engine::Transform* moving = transform().Find(kMovingChild)) bg = moving->gameObject()->GetComponent<engine::RectTransform>();
    if (!bg) return;
    engine::RectTransform* moving = bg.Get();
    // Starting from 0 matters because the tween begins at the present height; restarting halfway
    // at -12 would leave a shorter swing.
    moving->SetAnchoredPosition({moving->anchoredPosition().x, 0});
    // Yoyo runs 0 to -25 and back, 3 seconds for the round trip, until seq is killed.
    seq = engine::Tweens::To<engine::RectTransform, float>(
              moving, [](engine::RectTransform& r) { return r.anchoredPosition().y; },
              [](engine::RectTransform& r, float y) { r.SetAnchoredPosition({r.anchoredPosition().x, y}); }, kBobHeight,
              kBobSeconds)
              .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace velmora
