/*
 * Carries replays between the game's drives, the data store and files. Watch selects the recorded
 * level or map and puts back its seed before the scene loads, and StopWatching undoes that.
 * FinishAttempt takes each ended attempt, keeps it for ExportLastAttempt, writes it to recordPath
 * if one is set, and offers it to the store of best runs. Whether `watching` holds a replay
 * decides if an attempt may become a best run.
 */
#include "game/level/ReplayManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/DriveSeed.h"
#include "game/core/GameManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/drawing/ReplayFile.h"
#include "game/economy/InventoryManager.h"
#include "game/level/BestRunData.h"
#include "game/level/LevelManager.h"

#include <fmt/format.h>

namespace velmora {

bool ReplayManager::Watch(const DriveReplay& replay, bool loadScene, bool spectate) {
    GameManager* game = GameManager::Instance();
    if (replay.IsEndless()) game->SelectMap(replay.map);
    else {
        LevelInfo* level = LevelManager::IsManagerActive() ? LevelManager::Instance()->GetLevelInfo(replay.level) : nullptr;
        if (!level) {
            engine::Log::Error("ReplayManager: the replay is of level {}, which the catalogue does not have", replay.level);
            // Nothing has been changed yet at this point, so a failed call leaves an earlier
            // watch, the seed and the coins as they were.
            return false;
        }
        game->SelectLevel(*level);
    }
    watching = replay;
    watchStarted = false;
    game->isSpectating = spectate;
    if (spectate && InventoryManager::IsManagerActive()) InventoryManager::Instance()->HoldCoins();
    // The seed has to be in place before the scene loads, because the drive set up there is to
    // repeat the recorded one.
    DriveSeed::PutBack(replay.seed);
    if (loadScene) GameManager::LoadScene(VelmoraConstants::SCENE_GAME);
    return true;
}

void ReplayManager::StopWatching() {
    watching.reset();
    watchStarted = false;
    DriveSeed::PutBack(std::nullopt);
    if (GameManager::IsManagerActive()) GameManager::Instance()->isSpectating = false;
    // Released whether or not coins were held, so the caller need not know if the watch was a
    // spectating one.
    if (InventoryManager::IsManagerActive()) InventoryManager::Instance()->ReleaseCoins();
}

std::shared_ptr<BestRunData> ReplayManager::Store() {
    return DataManager::IsManagerActive() ? DataManager::Instance()->GetData<BestRunData>() : nullptr;
}

// Level and map together form the key. The result points into the store's own entry, so it must
// not be used after that entry is erased or replaced.
const DriveReplay* ReplayManager::BestRun(int level, MapType map) {
    std::shared_ptr<BestRunData> store = Store();
    if (!store) return nullptr;
    auto it = store->runs.find(BestRunData::RunKey(level, map));
    if (it == store->runs.end()) return nullptr;
    // A kept run of an older physics, or one damaged in the store, is dropped rather than shown wrong.
    if (std::string problem = ReplayProblem(it->second); !problem.empty()) {
        engine::Log::Warning("ReplayManager: the best run {} is dropped: {}", it->first, problem);
        store->runs.erase(it);
        return nullptr;
    }
    return &it->second;
}

void ReplayManager::FinishAttempt(DriveReplay attempt, bool replayable) {
    // Sealed before the copy, so that the last attempt, the file and the store all receive the
    // same sealed replay.
    attempt.Seal();
    lastAttempt = attempt;
    bool watched = IsWatching();
    // A run recorded in a window at uneven frame times may not come to the same end: say so, never silently.
    if (watched && !(attempt.result == watching->result))
        engine::Log::Warning("ReplayManager: the watched run ended at {} m, {} coins, {} stars, not at its recorded {} m, {} coins, {} stars",
                             attempt.result.distance, attempt.result.coins, attempt.result.stars, watching->result.distance,
                             watching->result.coins, watching->result.stars);
    if (!recordPath.empty()) {
        if (!replayable) engine::Log::Warning("ReplayManager: the attempt is not written to {}: a tutorial held it or it was revived", recordPath.string());
        else if (std::string failure = WriteReplayFile(attempt, recordPath); !failure.empty()) engine::Log::Error("{}", failure);
    }
    if (watched || !replayable) return;
    // An endless run may count however it ended; a level run only with the ending "finished".
    if (!attempt.IsEndless() && attempt.result.ending != "finished") return;
    std::shared_ptr<BestRunData> store = Store();
    if (!store) return;
    // BestRun drops a stored run that has a problem and answers null, so this attempt then takes
    // its place without a comparison.
    const DriveReplay* kept = BestRun(attempt.level, attempt.map);
    if (kept && !IsBetterRun(attempt, *kept)) return;
    // std::move is only a cast here: the key is built from level and map before the insertion
    // moves the attempt's contents. `kept` is no longer used after this.
    store->runs.insert_or_assign(BestRunData::RunKey(attempt.level, attempt.map), std::move(attempt));
}

std::string ReplayManager::ExportLastAttempt(std::filesystem::path* written) {
    if (!lastAttempt) return "there is no finished attempt to export";
    engine::Engine& e = engine::Engine::Current();
    if (e.dataDirectory.empty()) return "there is no data directory to export to";
    std::filesystem::path folder = e.dataDirectory / EXPORT_FOLDER;
    // With an error code the call reports failure instead of throwing, and a folder that already
    // exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return fmt::format("{}: the folder could not be made: {}", folder.string(), ec.message());
    const DriveReplay& run = *lastAttempt;
    std::string name = run.IsEndless() ? BestRunData::RunKey(0, run.map) : BestRunData::RunKey(run.level, run.map);
    // The seed is padded to eight hex digits: 255 gives "_000000ff.json". Another export of the
    // same level or map with the same seed gets the same path.
    std::filesystem::path path = folder / fmt::format("{}_{:08x}.json", name, run.seed);
    if (std::string failure = WriteReplayFile(run, path); !failure.empty()) return failure;
    // Set only once the file is written; after a failure the caller's path is unchanged.
    if (written) *written = path;
    engine::Log::Info("ReplayManager: the attempt was exported to {}", path.string());
    return "";
}

}  // namespace velmora
