/*
 * Decides whether an event applies to a block index and, if so, runs its actions on the terrain.
 * Check first asks selects, then, unless the event is single, compares a seeded draw with
 * probability, and at last calls do_stuff, which runs the actions in list order.
 */
#include "game/terrain/events/IndexEvent.h"

#include "game/terrain/generator/Hillforge.h"
#include "game/terrain/noise/NoiseSample.h"

namespace Hillforge2D {

namespace {
// Remainders truncate toward zero, so a negative index divides as a positive one does.
bool divisible(int64_t value, int64_t step) { return value % step == 0; }
}  // namespace

bool IndexEvent::selects(int32_t index) const {
    if (type == EType::single) return index == start;
    if (step == 0) return false;
    // 64-bit values keep the difference from overflowing when index and start lie far apart.
    int64_t from_start = int64_t(index) - int64_t(start);
    switch (type) {
        case EType::repeat:
            // start plays no part here: step 3 selects -3, 0, 3 and so on.
            return divisible(index, step);
        case EType::range:
            // A negative step counts down: start 10, end 4 and step -3 select 10, 7 and 4.
            if (step > 0 ? (index < start || index > end) : (index < end || index > start)) return false;
            return divisible(from_start, step);
        case EType::ray:
            if (step > 0 ? index < start : index > start) return false;
            return divisible(from_start, step);
        default:
            return false;
    }
}

void IndexEvent::Check(int32_t index, Hillforge& terrain) {
    if (!selects(index)) return;
    if (type != EType::single) {
        seed.initialize(terrain.master_seed.value);
        // A draw equal to probability fails, and so does any draw when probability is not a
        // number.
        if (!(NoiseSample::normalized_value(static_cast<float>(index), seed.value) < probability)) return;
    }
    do_stuff(terrain);
}

void IndexEvent::do_stuff(Hillforge& terrain) {
    // A copy: an action that edits this event's list cannot break the walk.
    std::vector<std::shared_ptr<EventAction>> running = actions;
    // The copied pointers also keep an action alive if the event's list drops it meanwhile.
    for (const auto& action : running)
        if (action) action->Action(terrain);
}

std::string IndexEvent::get_label() const {
    switch (type) {
        case EType::single: return std::to_string(start);
        case EType::repeat: return ": " + std::to_string(step);
        case EType::range:
            return std::to_string(start) + " -> " + std::to_string(end) + " : " + std::to_string(step);
        case EType::ray: return std::to_string(start) + " -> : " + std::to_string(step);
    }
    // Reached by a type value outside the enum.
    return "_";
}

}  // namespace Hillforge2D
