#pragma once
namespace velmora {

// The component types of the endless run, by the names its documents use.
void RegisterEndlessComponents();

}  // namespace velmora
