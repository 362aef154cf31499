#pragma once
// The achievements of "Json/Achievements_GooglePlay" and the player's progress on each, stored under
// "AchievementData". Every place in the game that does something a task counts reports it here; the
// configured IAchievementHelper decides what a report does to a task's value. A completed task's coin
// reward is the player's to collect, once.
#include "game/core/SingletonComponent.h"
#include "game/core/Subscribers.h"
#include "game/economy/AchievementHelper.h"
#include "game/economy/ActiveTask.h"
#include "game/economy/TaskInfo.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class AchievementManager : public SingletonComponent<AchievementManager> {
public:
    static constexpr const char* filePathGooglePlay = "Json/Achievements_GooglePlay";
    static constexpr const char* filePathGameCenter = "Json/Achievements_GameCenter";  // not read

    std::vector<TaskInfo> taskList;          // in document order
    std::vector<ActiveTask> activeTaskList;  // one per task, and any stored for tasks since removed
    std::shared_ptr<IAchievementHelper> achievementHelper;  // set by start-up

    void Start() override {
        LoadData();
        SetManagerReady();
    }

    // A progress report. taskParameters are name/value pairs ("CarName", "Tank"); an odd count is an error
    // and the report counts as one without parameters.
    void DataInputForTask(TaskTypes taskType, int amount, const std::vector<std::string>& taskParameters = {});
    // The same for callers that may run without the manager (a scene on its own): then nothing is counted.
    static void Report(TaskTypes taskType, int amount, const std::vector<std::string>& taskParameters = {}) {
        if (IsManagerActive()) Instance()->DataInputForTask(taskType, amount, taskParameters);
    }

    // Pays a completed task's reward unless it was paid before; false when there is nothing to pay.
    bool ClaimReward(int taskId);

    const TaskInfo* GetTaskInfo(int taskId) const;
    ActiveTask* GetActiveTask(int taskId);
    bool HasActiveTask(int taskId) const;

    void AddDelegate(IAchievementSubscriber* subscriber) { AchievementChanged.Add(subscriber); }
    void RemoveDelegate(IAchievementSubscriber* subscriber) { AchievementChanged.Remove(subscriber); }

    // The store's achievements screen, through the store-service manager.
    void ShowAchievementsUI();

    void LoadData() override;
    void SaveData() override;  // nothing until ready

    // Reads a task document; false (logged with where) when it cannot be read at all. Tasks that do not
    // read cleanly, or repeat an id, are left out and logged.
    bool ReadTaskDocument(std::string_view text, const std::string& source);

private:
    void LoadTaskList();
    void LoadStoredProgress();
    void SetAsideUnreadableProgress(const std::string& text);
    void AddMissingProgress();
    void ApplyReport(ActiveTask& aTask, int amount);
    static std::vector<TaskParameter> ToParameterList(const std::vector<std::string>& taskParameters);

    ListenerList<IAchievementSubscriber> AchievementChanged;
};

}  // namespace velmora
