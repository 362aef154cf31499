#pragma once
// The designer's remove-entry rule shared by the terrain's editable arrays.
#include <vector>

namespace Hillforge2D {

// Drops the entry at `index`; an index outside the array drops the last entry; an empty array stays empty.
template <class T>
void remove_item_at(std::vector<T>& items, int index) {
    if (items.empty()) return;
    if (index < 0 || static_cast<size_t>(index) >= items.size()) index = static_cast<int>(items.size()) - 1;
    items.erase(items.begin() + index);
}

}  // namespace Hillforge2D
