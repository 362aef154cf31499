#pragma once
// One layout pass over an interface tree, from the top down: an element is sized by its fitter, placed
// against its parent, then its layout group places its children, and so on below.
#include "engine/core/Math.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace engine {

class RectTransform;

void LayoutTree(RectTransform& root);

// Everything a pass over a tree reads, in walk order: the objects and their order, active flags, poses,
// rectangles, the settings of canvases, fitters, groups and layout elements. A tree whose record equals
// the one taken after its last pass would be laid out exactly as it is, so the pass skips it.
class LayoutInputs {
public:
    void Clear() { words.clear(); }
    void Add(uint32_t word) { words.push_back(word); }
    void Add(bool b) { Add(uint32_t(b)); }
    void Add(int i) { Add(uint32_t(i)); }
    void Add(float f) { Add(std::bit_cast<uint32_t>(f)); }
    void Add(Vector2 v) { Add(v.x), Add(v.y); }
    void Add(Vector3 v) { Add(v.x), Add(v.y), Add(v.z); }
    bool operator==(const LayoutInputs&) const = default;

private:
    std::vector<uint32_t> words;
};

void RecordLayoutInputs(const RectTransform& root, LayoutInputs& into);

}  // namespace engine
