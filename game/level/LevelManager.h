#pragma once
// The level catalogue and the player's level progress. Start-up needs it ready once the data store is.
#include "game/core/SingletonComponent.h"
#include "game/core/Subscribers.h"
#include "game/core/settings/LevelInfo.h"

#include <memory>
#include <vector>

namespace velmora {

class LevelData;

class LevelManager : public SingletonComponent<LevelManager> {
public:
    std::shared_ptr<LevelData> levelData;
    std::vector<LevelInfo> levelInfoList;

    void Start() override { StartRoutine(StartUp()); }
    void LoadData() override;

    void AddDelegate(ILevelSubscriber* subscriber) { LevelFinished.Add(subscriber); }
    void RemoveDelegate(ILevelSubscriber* subscriber) { LevelFinished.Remove(subscriber); }

private:
    engine::Routine StartUp();
    ListenerList<ILevelSubscriber> LevelFinished;
};

}  // namespace velmora
