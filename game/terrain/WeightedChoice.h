#pragma once
// Repeatable weighted choice: entries sorted by weight, running totals, and a pick by a 0..1 draw.
// Custom block sets and item rules share these steps, so the same seed picks the same entry everywhere.
#include <cstdint>
#include <utility>
#include <vector>

namespace Hillforge2D::WeightedChoice {

// Exchange sort by ascending weight. Its order for equal weights is part of what a seed picks, so it
// must stay exactly this sort (not std::sort, not std::stable_sort).
template <class T, class WeightOf>
void sort_by_weight(std::vector<T>& entries, WeightOf weight_of) {
    for (size_t i = 0; i + 1 < entries.size(); ++i) {
        for (size_t j = i + 1; j < entries.size(); ++j) {
            if (weight_of(entries[j]) < weight_of(entries[i])) std::swap(entries[i], entries[j]);
        }
    }
}

// Fills `weights` with the running totals and answers the total weight.
template <class T, class WeightOf>
int32_t running_totals(const std::vector<T>& entries, WeightOf weight_of, std::vector<int32_t>& weights) {
    uint32_t total = 0;  // wraps instead of overflowing on absurd weights
    weights.clear();
    weights.reserve(entries.size());
    for (const T& entry : entries) {
        total += static_cast<uint32_t>(weight_of(entry));
        weights.push_back(static_cast<int32_t>(total));
    }
    return static_cast<int32_t>(total);
}

// The first entry whose running total is at least r * total, else the last; -1 when there are none.
inline int pick(float r, int32_t total, const std::vector<int32_t>& weights) {
    float target = r * static_cast<float>(total);
    for (size_t i = 0; i < weights.size(); ++i) {
        if (target <= static_cast<float>(weights[i])) return static_cast<int>(i);
    }
    return static_cast<int>(weights.size()) - 1;
}

}  // namespace Hillforge2D::WeightedChoice
