#pragma once
// Paints an interface draw list with the renderer's painter (a screen layer: screen pixels, y up).
namespace engine {

class Painter;
class UiDrawList;

void PaintDrawList(Painter& painter, const UiDrawList& list);

}  // namespace engine
