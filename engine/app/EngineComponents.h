#pragma once
namespace engine {
// Registers every engine component type that documents may name (render, audio, physics, interface).
void RegisterEngineComponents();
}  // namespace engine
