#pragma once
// The smallest generation script: keeps the terrain and listens to its three events.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/terrain/generator/TerrainEvents.h"

namespace Hillforge2D {

class CustomGenerationExample : public engine::Component, public ICustomGenerator {
public:
    engine::Ref<Hillforge> terrain;

    void InitiateGeneration(Hillforge& hillforge) override;
};

}  // namespace Hillforge2D
