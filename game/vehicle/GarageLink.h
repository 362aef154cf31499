#pragma once
// What the car asks of the garage without seeing it: the paint chosen for the selected car. The car
// manager fills the link when it wakes (it answers only while that manager lives); without it the car
// keeps its unpainted look.
#include "engine/core/Engine.h"
#include "engine/core/EngineModule.h"
#include "game/core/settings/CarColorInfo.h"

#include <functional>
#include <optional>

namespace velmora {

class GarageLink : public engine::EngineModule {
public:
    std::function<std::optional<ColorInfo>()> selectedPaint;

    static GarageLink& Current() { return engine::Engine::Current().GetOrAddModule<GarageLink>(); }
    std::optional<ColorInfo> SelectedPaint() const { return selectedPaint ? selectedPaint() : std::nullopt; }
};

}  // namespace velmora
