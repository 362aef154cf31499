/*
 * Holds the level catalogue and the player's progress through it. StartUp waits for the data
 * manager, then LoadData reads the catalogue and fetches the saved progress or creates a new one.
 * Both must be there before results are reported, since ReportGameResult and the score queries
 * work on the shared levelData. Changes stay in memory until SaveData passes them on.
 */
#include "game/level/LevelManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/json/Codecs.h"
#include "engine/json/JsonValue.h"
#include "game/core/GameManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/LevelData.h"
#include "game/core/logging/LogManager.h"
#include "game/level/ScoreManager.h"

#include <algorithm>

namespace velmora {

// Without a readable catalogue there is no level mode: the manager never reports ready.
engine::Routine LevelManager::StartUp() {
    co_await DataManager::WaitForActivation();
    LoadData();
    if (levelInfoList.empty()) co_return;
    SetManagerReady();
}

void LevelManager::LoadData() {
    auto text = engine::Resources::Load<engine::TextAsset>(CATALOGUE_PATH);
    if (!text) engine::Log::Error("LevelManager :: the level catalogue '{}' is missing", CATALOGUE_PATH);
    else ReadCatalogue(text->text, CATALOGUE_PATH);
    levelData = DataManager::IsManagerActive() ? DataManager::Instance()->GetData<LevelData>() : nullptr;
    if (!levelData) {
        levelData = std::make_shared<LevelData>();
        // Asking for level 1 on new data is meant to give it a first record before it is handed
        // over.
        levelData->GetLevelScore(1);
        if (DataManager::IsManagerActive()) DataManager::Instance()->SetData(levelData);
    }
}

// Reads into a local list and swaps it in only when the whole text is good. One bad field rejects
// everything, and the list is then emptied, not left at its former content.
bool LevelManager::ReadCatalogue(std::string_view text, const std::string& source) {
    std::vector<LevelInfo> read;
    engine::JsonDocument doc;
    bool parsed = doc.Parse(text, source);
    engine::ReadContext context(source);
    if (parsed) engine::FieldCodec<std::vector<LevelInfo>>::Read(engine::JsonIn(&doc.value(), context, ""), read);
    if (!parsed || context.ErrorCount() > 0 || read.empty()) {
        engine::Log::Error("LevelManager :: the level catalogue '{}' could not be read", source);
        levelInfoList.clear();
        return false;
    }
    levelInfoList = std::move(read);
    return true;
}

void LevelManager::SaveData() {
    // Does nothing until the manager is ready, so progress is not stored when the catalogue failed
    // to load.
    if (IsReady() && DataManager::IsManagerActive() && levelData) DataManager::Instance()->SetData(levelData);
}

LevelData& LevelManager::Data() {
    if (!levelData) levelData = std::make_shared<LevelData>();
    return *levelData;
}

// Id 0 stands for the current level. The result is null for an unknown id, which includes the
// current level once the last one is won. The pointer leads into levelInfoList and goes stale when
// ReadCatalogue replaces it.
LevelInfo* LevelManager::GetLevelInfo(int levelId) {
    if (levelId == 0) levelId = GetCurrentLevel();
    for (LevelInfo& info : levelInfoList)
        if (info.levelId == levelId) return &info;
    return nullptr;
}

int LevelManager::GetCurrentLevel() const { return levelData ? levelData->currentLevel : 1; }

PlayerLevelScore& LevelManager::GetLevelScoreData(int levelId) { return Data().GetLevelScore(levelId); }

void LevelManager::ReportGameResult(int level, int score, int starCount, bool isSucceed) {
    PlayerLevelScore& record = Data().GetLevelScore(level);
    // Counted before the win is examined, so two losses and then a win give firstSucceed 3.
    record.playCount += 1;
    if (!record.IsSucceed() && isSucceed) {
        record.firstSucceed = record.playCount;
        logParameters.clear();
        logParameters.insert_or_assign("SucceedAt", std::to_string(record.playCount));
        LogManager::LogCustom("LevelCompleted_" + std::to_string(level), logParameters);
        // Only a first win on the current level moves progress on; winning an earlier one leaves
        // it as it is.
        if (level == Data().currentLevel) Data().currentLevel += 1;
    }
    record.UpdateMaxScore(score);
    if (isSucceed && starCount > record.starCount) record.starCount = starCount;
}

// Each star beyond the stored best pays levelId x bonus x its number: the third star is worth three.
int LevelManager::CalculateLevelStarBonus(int levelId, int starCount) {
    int old = Data().GetLevelScore(levelId).starCount;
    int bonus = GameManager::IsManagerActive() ? GameManager::Instance()->firebaseSettings.LevelScoreBonus : 0;
    int total = 0;
    // Must run before ReportGameResult, which raises the stored best. Level 2 with bonus 10, going
    // from one star to three, pays 40 + 60 = 100; an equal or lower count pays 0.
    for (int k = old + 1; k <= starCount; ++k) total += levelId * bonus * k;
    return total;
}

int LevelManager::GetTotalPlayCount() const {
    int endless = ScoreManager::IsManagerActive() ? ScoreManager::Instance()->GetTotalPlayCount() : 0;
    return endless + (levelData ? levelData->GetTotalPlayCount() : 0);
}

int LevelManager::GetMaxLevel() const {
    // Compares ids instead of taking the last entry, so catalogue order does not matter; an empty
    // catalogue gives 0.
    int highest = 0;
    for (const LevelInfo& info : levelInfoList) highest = std::max(highest, info.levelId);
    return highest;
}

}  // namespace velmora
