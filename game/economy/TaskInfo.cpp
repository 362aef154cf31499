/*
 * Reads achievement tasks and their parameters from documents, rejects unusable ones and matches a
 * task's conditions against a report.
 */
#include "game/economy/TaskInfo.h"

#include <algorithm>

namespace velmora {

void TaskParameter::Fields(engine::FieldTable<TaskParameter>& t) {
    t.Add("Name", &TaskParameter::Name).Add("Value", &TaskParameter::Value).Strict();
}

// A task without parameters accepts any report, and extra parameters in the report are ignored. A
// task needing CarName "A" passes with CarName "A" plus others, but fails with CarName "B" or
// none.
bool TaskInfo::CheckTaskParameters(const std::vector<TaskParameter>& paramList) const {
    return std::all_of(taskParameters.begin(), taskParameters.end(), [&](const TaskParameter& needed) {
        return std::find(paramList.begin(), paramList.end(), needed) != paramList.end();
    });
}

// Gives the first parameter of that name, or null. The pointer leads into taskParameters, so it
// must not be kept across a change to that vector.
const TaskParameter* TaskInfo::GetTaskParameter(const std::string& parameter) const {
    for (const TaskParameter& p : taskParameters)
        if (p.Name == parameter) return &p;
    return nullptr;
}

// A task of an unknown kind or without a reachable target would never mean anything: it is left out.
void TaskInfo::Fields(engine::FieldTable<TaskInfo>& t) {
    // The bounds differ on purpose of use: a target of 0 is refused, while a reward of 0 is
    // accepted.
    t.Add("taskId", &TaskInfo::taskId)
        .Add("taskType", &TaskInfo::taskType)
        .Add("target", &TaskInfo::target)
        .Add("taskKey", &TaskInfo::taskKey)
        .Add("taskParameters", &TaskInfo::taskParameters)
        .Add("reward", &TaskInfo::reward)
        .Require([](const TaskInfo& task) { return engine::EnumToName(task.taskType).has_value(); },
                 "a task needs a known taskType (0 to 10)")
        .Require([](const TaskInfo& task) { return task.target >= 1; }, "a task needs a target of at least 1")
        .Require([](const TaskInfo& task) { return task.reward >= 0; }, "a task's reward cannot be negative")
        .Strict();
}

}  // namespace velmora
