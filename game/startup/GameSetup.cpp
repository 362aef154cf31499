#include "game/startup/GameSetup.h"

#include "engine/app/Application.h"
#include "engine/app/EngineComponents.h"
#include "game/startup/GameComponents.h"
#include "game/core/settings/GameLayers.h"
#include "game/platform/Platform.h"
#include "game/platform/SeededClockPlatformInfo.h"
#include "game/platform/SystemPlatformInfo.h"
#include "game/platform/ads/HouseAdNetwork.h"
#include "game/terrain/TerrainTypes.h"

#include "engine/core/Log.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace velmora {

void RegisterAllComponentTypes() {
    engine::RegisterEngineComponents();
    RegisterGameComponents();
    Hillforge2D::RegisterTerrainComponents();
}

// A seeded run also gets a clock that starts from the seed: start-up seeds its generator from the clock,
// which would otherwise undo the seed.
void PrepareGame(const engine::Application& app) {
    DefineGameLayers();
    if (std::optional<uint32_t> seed = app.options().seed)
        Platform::SetInfo(std::make_shared<SeededClockPlatformInfo>(
            std::make_shared<SystemPlatformInfo>(app.options().dataDir), *seed));
}

}  // namespace velmora

namespace velmora {

bool ChooseAdFill(const std::string& fillName) {
    std::optional<AdFill> fill = engine::EnumFromName<AdFill>(fillName);
    if (!fill) {
        engine::Log::Error("'{}' is not an ad fill (Fill, NoFill or FailToLoad)", fillName);
        return false;
    }
    Platform::SetAds(std::make_shared<HouseAdNetwork>(HouseAdNetwork::Options{.fill = fill}));
    return true;
}

}  // namespace velmora
