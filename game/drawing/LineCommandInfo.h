#pragma once
// One drawing command of a stroke (begin, move, end, clear) with where and when it happened. The line
// controller records every command of a drive into its list, and plays such a list back to the same road.
#include "engine/json/EnumNames.h"
#include "engine/json/FieldTable.h"

#include <cstdint>
#include <utility>

namespace velmora {

enum class LineCommandType : int { Begin = 0, Move = 1, End = 2, Clear = 3 };

struct LineCommandInfo {
    LineCommandType command = LineCommandType::Begin;
    float posX = 0;
    float posY = 0;
    float posZ = 0;
    float time = 0;      // game seconds since the drive was set up
    uint32_t step = 0;   // fixed physics steps since the drive was set up: when it is played back

    static void Fields(engine::FieldTable<LineCommandInfo>& t) {
        t.Add("command", &LineCommandInfo::command, {.enumNames = true})
            .Add("posX", &LineCommandInfo::posX)
            .Add("posY", &LineCommandInfo::posY)
            .Add("posZ", &LineCommandInfo::posZ)
            .Add("time", &LineCommandInfo::time)
            .Add("step", &LineCommandInfo::step);
    }
};

}  // namespace velmora

template <> struct engine::EnumNames<velmora::LineCommandType> {
    using T = velmora::LineCommandType;
    static constexpr std::pair<T, const char*> entries[] = {
        {T::Begin, "Begin"}, {T::Move, "Move"}, {T::End, "End"}, {T::Clear, "Clear"}};
};
