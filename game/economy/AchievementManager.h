#pragma once
// Achievements and their progress, applied through the configured IAchievementHelper.
#include "game/core/SingletonComponent.h"
#include "game/core/Subscribers.h"
#include "game/economy/TaskTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora {

class IAchievementHelper {
public:
    virtual ~IAchievementHelper() = default;
};

class AchievementHelper : public IAchievementHelper {};

class AchievementManager : public SingletonComponent<AchievementManager> {
public:
    static constexpr const char* filePathGooglePlay = "Json/Achievements_GooglePlay";
    static constexpr const char* filePathGameCenter = "Json/Achievements_GameCenter";

    std::shared_ptr<IAchievementHelper> achievementHelper;  // set by start-up

    void Start() override {
        LoadData();
        SetManagerReady();
    }

    // A progress report: `taskParameters` are name/value pairs. Nothing keeps tasks yet, so it changes nothing.
    void DataInputForTask(TaskTypes /*taskType*/, int /*amount*/, const std::vector<std::string>& /*taskParameters*/ = {}) {}

    void AddDelegate(IAchievementSubscriber* subscriber) { AchievementChanged.Add(subscriber); }
    void RemoveDelegate(IAchievementSubscriber* subscriber) { AchievementChanged.Remove(subscriber); }

private:
    ListenerList<IAchievementSubscriber> AchievementChanged;
};

}  // namespace velmora
