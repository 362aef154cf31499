#pragma once
// The player's progress on one task. The id, the value, whether it is complete and whether its reward was
// collected are stored; the task's record and the per cent are filled in when loading.
#include "game/economy/TaskInfo.h"

#include "engine/json/FieldTable.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

class ActiveTask {
public:
    int32_t taskId = 0;
    int32_t currentValue = 0;
    float progress = 0;                // currentValue x 100 / target; may pass 100
    std::optional<TaskInfo> taskInfo;  // none for a task no longer in the document
    bool isCompleted = false;
    bool isChanged = false;  // a kind whose value is read from its source was updated
    bool isRewarded = false;  // the task's coins were collected

    bool HasRewardToClaim() const { return isCompleted && !isRewarded && taskInfo && taskInfo->reward > 0; }

    // Completes the task once its value reaches the target (and logs the unlock); always recomputes progress.
    void CalculateProgress();
    // The report is of this task's kind and meets its parameters. A task no longer in the document takes none.
    bool CheckTask(TaskTypes taskType, const std::vector<TaskParameter>& taskParameters) const;

    static void Fields(engine::FieldTable<ActiveTask>& t);
};

}  // namespace velmora
