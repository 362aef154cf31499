#pragma once
// One layout pass over an interface tree, from the top down: an element is sized by its fitter, placed
// against its parent, then its layout group places its children, and so on below.
namespace engine {

class RectTransform;

void LayoutTree(RectTransform& root);

}  // namespace engine
