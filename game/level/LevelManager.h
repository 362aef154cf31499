#pragma once
// The level catalogue "Json/Levels" and the player's level progress: the current level and, per level, the
// play count, best score, best stars and the attempt of the first success. Every finished attempt is
// recorded here, and the coins due for newly earned stars are computed here.
#include "game/core/SingletonComponent.h"
#include "game/core/Subscribers.h"
#include "game/core/logging/LogValue.h"
#include "game/core/settings/LevelInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora {

class LevelData;
struct PlayerLevelScore;

class LevelManager : public SingletonComponent<LevelManager> {
public:
    static constexpr const char* CATALOGUE_PATH = "Json/Levels";

    std::shared_ptr<LevelData> levelData;
    std::vector<LevelInfo> levelInfoList;  // document order
    LogParameters logParameters;

    void Start() override { StartRoutine(StartUp()); }
    void LoadData() override;
    void SaveData() override;

    LevelInfo* GetLevelInfo(int levelId);  // 0: the current level; none when the catalogue lacks it
    int GetCurrentLevel() const;
    PlayerLevelScore& GetLevelScoreData(int levelId);
    void ReportGameResult(int level, int score, int starCount, bool isSucceed);
    int CalculateLevelStarBonus(int levelId, int starCount);
    int GetTotalPlayCount() const;
    int GetMaxLevel() const;

    // The catalogue from JSON text; false (logged, list left empty) when it cannot be read.
    bool ReadCatalogue(std::string_view text, const std::string& source);

    void AddDelegate(ILevelSubscriber* subscriber) { LevelFinished.Add(subscriber); }
    void RemoveDelegate(ILevelSubscriber* subscriber) { LevelFinished.Remove(subscriber); }

private:
    engine::Routine StartUp();
    LevelData& Data();
    ListenerList<ILevelSubscriber> LevelFinished;
};

}  // namespace velmora
