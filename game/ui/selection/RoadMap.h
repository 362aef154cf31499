#pragma once
// What the road map's pieces share: its pools and how a level is started from it.
namespace velmora {

namespace RoadMap {

inline constexpr const char* LEVEL_POOL = "Pool_RoadMapLevel";
inline constexpr const char* STEP_POOL = "Pool_RoadMapStep";
inline constexpr int LEVEL_COUNT = 45;  // the scroll range the road map is laid out for

void ReturnPooledObjects();
// A locked level does nothing; one without an entry or terrain shows "coming soon". True when started.
bool StartLevel(int levelId);

}  // namespace RoadMap

}  // namespace velmora
