#pragma once

namespace velmora {

// The level play's component types, by the names documents use.
void RegisterLevelComponents();

}  // namespace velmora
