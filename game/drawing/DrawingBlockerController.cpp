/*
 * Passes the renderer's visibility changes on to the line controller, naming this object as the
 * blocker that came into view or left it.
 */
#include "game/drawing/DrawingBlockerController.h"

#include "engine/json/FieldTable.h"
#include "game/drawing/LineDrawController.h"

namespace velmora {

void DrawingBlockerController::Fields(engine::FieldTable<DrawingBlockerController>& t) {
    t.Add("drawController", &DrawingBlockerController::drawController);
}

void DrawingBlockerController::OnBecameVisible() {
    if (LineDrawController* lines = GetDrawController()) lines->SetDrawBlockerVisible(gameObject());
}

void DrawingBlockerController::OnBecameInvisible() {
    if (LineDrawController* lines = GetDrawController()) lines->SetDrawBlockerInvisible(gameObject());
}

// Searches again only while the reference is empty; with no controller found, the visibility
// change is simply dropped.
LineDrawController* DrawingBlockerController::GetDrawController() {
    if (!drawController) drawController = LineDrawController::Find();
    return drawController.Get();
}

}  // namespace velmora
