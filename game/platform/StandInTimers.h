#pragma once
// Frame-loop timing for the stand-ins: actions after, or every, so many seconds of real time, run on one
// object of the running engine that outlives scene changes (and dies with the engine, actions and all).
#include <functional>

namespace velmora {

void AfterRealSeconds(double seconds, std::function<void()> action);
void EveryRealSeconds(double seconds, std::function<void()> action);

}  // namespace velmora
