/*
 * Keeps one shared score record in step between the data store and the running game. StartUp waits
 * for the store, LoadData takes the stored record or seeds a new one from older preference
 * entries, and then the manager is marked ready. The per-map calls reach the record through Data,
 * which makes an empty one if none is loaded yet, so they can hand out references without a null
 * check.
 */
#include "game/level/ScoreManager.h"

#include "engine/json/EnumNames.h"
#include "engine/json/Record.h"
#include "engine/prefs/SecurePrefs.h"
#include "game/core/GameManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/ScoreData.h"
#include "game/core/settings/VelmoraConstants.h"

#include <string>

namespace velmora {

engine::Routine ScoreManager::StartUp() {
    co_await DataManager::WaitForActivation();
    LoadData();
    SetManagerReady();
}

// A player from before the record had one "MaxScore_<Map>" entry per map; those seed a fresh record.
void ScoreManager::LoadData() {
    scoreData = DataManager::IsManagerActive() ? DataManager::Instance()->GetData<ScoreData>() : nullptr;
    if (scoreData) return;
    scoreData = std::make_shared<ScoreData>();
    for (MapType map : {MapType::Earth, MapType::Mars, MapType::StoneAge, MapType::Endless}) {
        PlayerScore& score = scoreData->GetScoreData(map);
        std::string key = std::string(VelmoraConstants::PLAYERPREFS_MAX_SCORE_PREFIX) +
                          std::string(engine::EnumToName(map).value_or(""));
        std::string stored = engine::SecurePrefs::GetString(key);
        if (stored.empty()) continue;
        // Parsed into a separate object, so an entry that fails to parse leaves the fresh score
        // untouched.
        PlayerScore older(map);
        if (engine::FromJson(stored, older, "stored entry '" + key + "'")) score = older;
    }
    if (DataManager::IsManagerActive()) DataManager::Instance()->SetData(scoreData);
}

void ScoreManager::SaveData() {
    // Without the ready check, an empty record made by Data before loading could replace the
    // stored one.
    if (IsReady() && DataManager::IsManagerActive() && scoreData) DataManager::Instance()->SetData(scoreData);
}

ScoreData& ScoreManager::Data() {
    if (!scoreData) scoreData = std::make_shared<ScoreData>();
    return *scoreData;
}

PlayerScore& ScoreManager::GetPlayerScore(MapType mType) { return Data().GetScoreData(mType); }

void ScoreManager::UpdateMaxDistance(MapType mType, float maxDistance) {
    if (GameManager::IsSpectating()) return;
    // Changes the record in memory only; it reaches the store with a later SaveData.
    Data().GetScoreData(mType).UpdateMaxDistance(maxDistance);
}

void ScoreManager::IncreasePlayCount(MapType mType) {
    if (GameManager::IsSpectating()) return;
    Data().GetScoreData(mType).playCount += 1;
    SaveData();
}

int ScoreManager::GetPlayCount(MapType mType) { return Data().GetScoreData(mType).playCount; }

// Being const, it cannot create a record through Data, so no record counts as 0 plays.
int ScoreManager::GetTotalPlayCount() const { return scoreData ? scoreData->GetTotalPlayCount() : 0; }

}  // namespace velmora
