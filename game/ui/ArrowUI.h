/*
 * Declares the pointing arrow together with its direction type and the table that pairs each
 * direction with its name. A new direction needs both an entry in that table and a case in the
 * offset switch, otherwise its offset is zero.
 */
#pragma once
// An arrow that keeps pointing: its position punches `distance` pixels in its direction, forever.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/json/EnumNames.h"

#include <utility>

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3, UpRight = 4, UpLeft = 5, DownRight = 6, DownLeft = 7 };

}  // namespace velmora

// The specialisation belongs to a template of another namespace, so it has to stand outside
// velmora, which is closed above and reopened below.
template <> struct engine::EnumNames<velmora::Direction> {
    static constexpr std::pair<velmora::Direction, const char*> entries[] = {
        {velmora::Direction::Up, "Up"},           {velmora::Direction::Down, "Down"},
        {velmora::Direction::Left, "Left"},       {velmora::Direction::Right, "Right"},
        {velmora::Direction::UpRight, "UpRight"}, {velmora::Direction::UpLeft, "UpLeft"},
        {velmora::Direction::DownRight, "DownRight"}, {velmora::Direction::DownLeft, "DownLeft"}};
};

namespace velmora {

class ArrowUI : public engine::Component {
public:
    // With the default of 0 the offset is zero in every direction, so the arrow needs a distance
    // to move.
    int distance = 0;
    float duration = 1;
    Direction direction = Direction::Up;

    static void Fields(engine::FieldTable<ArrowUI>& t);
    static engine::Vector3 Offset(Direction direction, int distance);

    void Start() override;
};

}  // namespace velmora
