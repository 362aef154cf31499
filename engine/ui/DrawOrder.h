#pragma once
// The graphics of the root canvases in the order they are drawn, each with what its ancestors impose
// (canvas-group alpha and raycast blocking, mask clipping). Drawing walks it forwards; hit tests walk it
// backwards, so the element drawn on top is the one a pointer reaches. Raw pointers: valid for one call.
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

#include <optional>
#include <vector>

namespace engine {

class Canvas;

struct DrawEntry {
    Graphic* graphic = nullptr;
    GraphicPlacement placement;  // its space on the screen, the groups' alpha
    bool blocksRaycasts = true;
    std::optional<Rect> clip;    // screen pixels
};

std::vector<DrawEntry> CollectDrawOrder(const std::vector<Canvas*>& rootCanvases);
// Root canvases by sorting order, then by their place in the hierarchy.
void SortCanvases(std::vector<Canvas*>& canvases);

}  // namespace engine
