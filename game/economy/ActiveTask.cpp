/*
 * Works out a task's completion and per cent, matches reports to it and names its stored fields.
 */
#include "game/economy/ActiveTask.h"

#include "game/core/logging/LogManager.h"

#include <string>

namespace velmora {

void ActiveTask::CalculateProgress() {
    if (!taskInfo) return;
    // Completion is set here but not taken back, so a value that later falls leaves the task
    // complete.
    if (currentValue >= taskInfo->target) {
        LogManager::LogUnlockAchievement(std::to_string(taskId));
        isCompleted = true;
    }
    // Converted to float before multiplying, so large values do not overflow: 250 of a target of
    // 200 gives 125.
    progress = float(currentValue) * 100.0f / float(taskInfo->target);
}

bool ActiveTask::CheckTask(TaskTypes taskType, const std::vector<TaskParameter>& taskParameters) const {
    // The first test guards the two that read the definition.
    return taskInfo && taskInfo->taskType == taskType && taskInfo->CheckTaskParameters(taskParameters);
}

void ActiveTask::Fields(engine::FieldTable<ActiveTask>& t) {
    t.Add("taskId", &ActiveTask::taskId)
        .Add("currentValue", &ActiveTask::currentValue)
        .Add("isCompleted", &ActiveTask::isCompleted)
        .Add("isRewarded", &ActiveTask::isRewarded)
        .Strict();
}

}  // namespace velmora
