#pragma once
// Replays of attempts: the finished attempt as a replay (to export), the best run of each level and map
// (kept in the data store, driven alongside as a ghost), and watching a replay, which sets the next drive
// up as the recorded one was and lets the line controller draw its strokes.
#include "game/core/SingletonComponent.h"
#include "game/drawing/DriveReplay.h"

#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

class BestRunData;

class ReplayManager : public SingletonComponent<ReplayManager> {
public:
    static constexpr const char* EXPORT_FOLDER = "Replays";  // in the data directory

    std::optional<DriveReplay> watching;     // what the drives now set up play; none: the player draws
    std::optional<DriveReplay> lastAttempt;  // the attempt that ended last, as a replay
    bool watchStarted = false;  // a drive plays `watching`: the next set-up (a restart) or leaving ends it
    bool showGhost = true;
    std::filesystem::path recordPath;  // every replayable attempt that ends is written here; empty: none

    // Sets the coming drive up as the replay's was (its level or map, car and seed) and loads the game
    // scene unless `loadScene` is false; false (logged) when its level is not in the catalogue. A player
    // watching (`spectate`) earns and counts nothing by it; a replay run from the command line drives as
    // the recorded run did, to the same stored best.
    bool Watch(const DriveReplay& replay, bool loadScene = true, bool spectate = true);
    void StopWatching();  // the next drive is the player's again
    bool IsWatching() const { return watching.has_value(); }

    // The kept best run of a level (> 0) or of a map's endless runs; null when there is none.
    const DriveReplay* BestRun(int level, MapType map);
    // The ended attempt: kept as the last one and, when it beats the kept best, as the best (never while
    // watching, and never one that cannot be replayed).
    void FinishAttempt(DriveReplay attempt, bool replayable);
    // Writes the last attempt to the data directory's "Replays" folder (the file in `written`); answers
    // the failure, or "".
    std::string ExportLastAttempt(std::filesystem::path* written = nullptr);

private:
    std::shared_ptr<BestRunData> Store();
};

}  // namespace velmora
