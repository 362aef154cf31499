#pragma once
// The best attempt kept for each level (the best success) and each map's endless runs (the farthest), as
// replays: watched again from the results, and driven alongside as a ghost.
#include "game/core/data/BaseData.h"
#include "game/drawing/DriveReplay.h"

#include <map>
#include <string>

namespace velmora {

class BestRunData : public BaseData {
public:
    static constexpr const char* DATA_KEY = "BestRunData";

    std::map<std::string, DriveReplay> runs;  // by RunKey

    static std::string RunKey(int level, MapType map);  // "Level3", "Endless_Mars"
    static void Fields(engine::FieldTable<BestRunData>& t) { t.Add("runs", &BestRunData::runs); }
};

// Whether `candidate` should replace `kept` as the best run: a level's success with more stars (then
// coins, then distance); an endless run that went farther.
bool IsBetterRun(const DriveReplay& candidate, const DriveReplay& kept);

}  // namespace velmora
