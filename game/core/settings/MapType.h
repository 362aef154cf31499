#pragma once
// The maps a level or an endless run is played on. Stored keys and documents use the names.
#include "engine/json/EnumNames.h"

#include <utility>

namespace velmora {

enum class MapType : int { Earth = 0, Mars = 1, StoneAge = 2, Endless = 3 };

inline constexpr MapType kAllMapTypes[] = {MapType::Earth, MapType::Mars, MapType::StoneAge, MapType::Endless};

}  // namespace velmora

template <> struct engine::EnumNames<velmora::MapType> {
    static constexpr std::pair<velmora::MapType, const char*> entries[] = {{velmora::MapType::Earth, "Earth"},
                                                                           {velmora::MapType::Mars, "Mars"},
                                                                           {velmora::MapType::StoneAge, "StoneAge"},
                                                                           {velmora::MapType::Endless, "Endless"}};
};
