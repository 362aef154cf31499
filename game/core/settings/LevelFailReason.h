/*
 * Gives each way of failing a level a fixed number and a matching text for the engine's enum name
 * lookup.
 */
#pragma once
// Why a level drive ended without success.
#include "engine/json/EnumNames.h"

#include <utility>

namespace velmora {

enum class LevelFailReason : int { Crash = 0, Fuel = 1, Time = 2, Draw = 3, Coin = 4, Flip = 5 };

}  // namespace velmora

template <> struct engine::EnumNames<velmora::LevelFailReason> {
    using R = velmora::LevelFailReason;
    // A reason added to the enum needs a pair here as well to have a name.
    static constexpr std::pair<R, const char*> entries[] = {{R::Crash, "Crash"}, {R::Fuel, "Fuel"}, {R::Time, "Time"},
                                                            {R::Draw, "Draw"},   {R::Coin, "Coin"}, {R::Flip, "Flip"}};
};
