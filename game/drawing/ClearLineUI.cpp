/*
 * Wires the button on its own object to the line controller, so that a click clears every line.
 * Awake either removes the object, when an active manager's settings turn the feature off, or adds
 * the click listener.
 */
#include "game/drawing/ClearLineUI.h"

#include "engine/core/Engine.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/drawing/LineDrawController.h"

namespace velmora {

void ClearLineUI::Fields(engine::FieldTable<ClearLineUI>& t) { t.Add("drawController", &ClearLineUI::drawController); }

void ClearLineUI::Awake() {
    if (GameManager::IsManagerActive() &&
        !GameManager::Instance()->firebaseSettings.EnableFeatureInfo.EnableClearLinesButton) {
        // Hidden at once, removed at the end of the frame: the object may be waking with its document.
        gameObject()->SetActive(false);
        engine::Destroy(gameObject());
        return;
    }
    // The listener tests this reference on each click, so a click that comes after the component
    // is gone does nothing.
    engine::Ref<ClearLineUI> self(this);
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener([self] {
            if (self) self->ClearAllLines();
        });
}

void ClearLineUI::ClearAllLines() {
    // Looked up at the click and then kept; if none is found, the click has no effect.
    if (!drawController) drawController = LineDrawController::Find();
    if (LineDrawController* lines = drawController.Get()) lines->ClearAllLines("Menu");
}

}  // namespace velmora
