/*
 * Reads the platform clock as fractional milliseconds, and hands pooled interface prefabs on to
 * CorvaneUtilities with a parent filled in.
 */
#include "game/core/Utilities.h"

#include "engine/core/Engine.h"
#include "engine/pool/Pools.h"
#include "game/core/CorvaneUtilities.h"
#include "game/platform/Platform.h"

namespace velmora {

double Utilities::SystemTimeInMilliseconds() {
    auto since = Platform::Info().Now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(since).count();
}

engine::GameObject* Utilities::CreateUIPrefabWithPool(std::string_view poolName, engine::Transform* parent) {
    // With no parent given and no tagged object found, a null parent is passed on.
    if (!parent)
        if (engine::GameObject* fg = engine::Engine::Current().FindWithTag("CanvasFG")) parent = &fg->transform();
    return CorvaneUtilities::CreateUIPrefabWithPool(poolName, parent);
}

}  // namespace velmora
