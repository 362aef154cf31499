#pragma once
// Best distances and play counts per map (level attempts count on their map too). Ready once the data
// store is.
#include "game/core/SingletonComponent.h"
#include "game/core/Subscribers.h"
#include "game/core/settings/MapType.h"

#include <memory>

namespace velmora {

class ScoreData;
struct PlayerScore;

class ScoreManager : public SingletonComponent<ScoreManager> {
public:
    std::shared_ptr<ScoreData> scoreData;

    void Start() override { StartRoutine(StartUp()); }
    void LoadData() override;
    void SaveData() override;

    PlayerScore& GetPlayerScore(MapType mType);
    void UpdateMaxDistance(MapType mType, float maxDistance);
    void IncreasePlayCount(MapType mType);  // and hands the record to the store at once
    int GetPlayCount(MapType mType);
    int GetTotalPlayCount() const;

    void AddDelegate(IScoreSubscriber* subscriber) { MaxDistanceRefreshed.Add(subscriber); }
    void RemoveDelegate(IScoreSubscriber* subscriber) { MaxDistanceRefreshed.Remove(subscriber); }

private:
    engine::Routine StartUp();
    ScoreData& Data();
    ListenerList<IScoreSubscriber> MaxDistanceRefreshed;
};

}  // namespace velmora
