/*
 * Runs the registered migrations against the version stored in CommonData, then stores the running
 * version so that they do not act again. The updaters live in an engine module, and each decides
 * for itself whether to act by first asking its base class. AddVersionUpdaters has to come before
 * CheckVersionUpdate, since only updaters already listed are run.
 */
#include "game/core/VersionUpdater.h"

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/CorvaneUtilities.h"
#include "game/core/GameManager.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "game/platform/Platform.h"

namespace velmora {
namespace {

struct UpdaterRegistry : engine::EngineModule {
    VersionUpdaterHelper::UpdaterList updaters;
};

UpdaterRegistry& Registry() { return engine::Engine::Current().GetOrAddModule<UpdaterRegistry>(); }

std::shared_ptr<CommonData> Common() {
    // Asking IsManagerActive first matters: Instance() would create a missing manager.
    return DataManager::IsManagerActive() ? DataManager::Instance()->GetData<CommonData>() : nullptr;
}

}  // namespace

bool VersionUpdaterBase::CheckVersionUpdate(const std::string& lastVersion) {
    return CorvaneUtilities::IsVersionLessThan(lastVersion, version);
}

bool VersionUpdater_1_5_2::CheckVersionUpdate(const std::string& lastVersion) {
    // The base compares versions only; the steps below run just for players coming from before
    // 1.5.2.
    if (!VersionUpdaterBase::CheckVersionUpdate(lastVersion)) return false;
    if (auto common = Common()) {
        common->UnlockMap(MapType::Endless);
        common->UnlockMap(MapType::Earth);
    }
    GameManager::Instance()->SelectMap(MapType::Endless);
    return true;
}

bool VersionUpdater_1_5_7::CheckVersionUpdate(const std::string& lastVersion) {
    if (!VersionUpdaterBase::CheckVersionUpdate(lastVersion)) return false;
    engine::PlayerPrefs::DeleteKey("ActiveLanguage");
    return true;
}

void VersionUpdaterHelper::AddVersionUpdaters(const UpdaterList& updaterList) {
    for (const auto& updater : updaterList)
        if (updater) Registry().updaters.push_back(updater);
}

const VersionUpdaterHelper::UpdaterList& VersionUpdaterHelper::versionUpdaterList() { return Registry().updaters; }

void VersionUpdaterHelper::CheckVersionUpdate() {
    auto common = Common();
    std::string lastVersion = common && common->Version && !common->Version->empty() ? *common->Version : "0.0.0";
    // All updaters see the same old version, so coming from 1.5.2 skips the first migration and
    // runs the 1.5.7 one. The loop walks a copy, so an updater may register others meanwhile.
    for (const auto& updater : UpdaterList(Registry().updaters)) updater->CheckVersionUpdate(lastVersion);
    // Stored last: written earlier, an interrupted run would count as done.
    if (common) common->Version = Platform::Info().ApplicationVersion();
}

}  // namespace velmora
