#pragma once
// Best distances and play counts of endless runs. Ready once the data store is.
#include "game/core/SingletonComponent.h"
#include "game/core/Subscribers.h"

namespace velmora {

class ScoreManager : public SingletonComponent<ScoreManager> {
public:
    void Start() override { StartRoutine(StartUp()); }

    void AddDelegate(IScoreSubscriber* subscriber) { MaxDistanceRefreshed.Add(subscriber); }
    void RemoveDelegate(IScoreSubscriber* subscriber) { MaxDistanceRefreshed.Remove(subscriber); }

private:
    engine::Routine StartUp();
    ListenerList<IScoreSubscriber> MaxDistanceRefreshed;
};

}  // namespace velmora
