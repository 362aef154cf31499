/*
 * Places the element on waking and again late in every frame, so a change of window shape takes
 * effect without any event. An object without a RectTransform is left alone.
 */
#include "game/ui/LandscapePositionUI.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

void LandscapePositionUI::Fields(engine::FieldTable<LandscapePositionUI>& t) {
    t.Add("landscapePosition", &LandscapePositionUI::landscapePosition);
}

void LandscapePositionUI::Awake() { Place(); }

void LandscapePositionUI::LateUpdate() { Place(); }

void LandscapePositionUI::Place() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    // Taken once, before the first write below; read later, it could pick up the landscape
    // position as the portrait one.
    if (!portraitPosition) portraitPosition = rect->anchoredPosition();
    // A square screen counts as portrait.
    const bool landscape = engine::Screen::width() > engine::Screen::height();
    const engine::Vector2 wanted = landscape ? landscapePosition : *portraitPosition;
    // Writes only on a difference, so an unchanged layout is not set again each frame.
    if (!(rect->anchoredPosition() == wanted)) rect->SetAnchoredPosition(wanted);
}

}  // namespace velmora
