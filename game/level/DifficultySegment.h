#pragma once
// How much help a struggling player gets on a level not yet completed; VeryHard is none.
#include "engine/json/EnumNames.h"

#include <utility>

namespace velmora {

enum class DifficultySegment : int { Easy = 0, Medium = 1, Hard = 2, VeryHard = 3 };

}  // namespace velmora

template <> struct engine::EnumNames<velmora::DifficultySegment> {
    using R = velmora::DifficultySegment;
    static constexpr std::pair<R, const char*> entries[] = {
        {R::Easy, "Easy"}, {R::Medium, "Medium"}, {R::Hard, "Hard"}, {R::VeryHard, "VeryHard"}};
};
