/*
 * Fills the achievements list and its summary line from AchievementManager. Init and ResetPopUp
 * both rebuild the rows from scratch, so a pop-up that is shown again has current progress. The
 * rows made are remembered as Refs, which lets the next rebuild remove them.
 */
#include "game/ui/achievements/AchievementsPopUp.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "game/core/localization/LocalizedUI.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/economy/AchievementManager.h"
#include "game/ui/achievements/AchievementRowUI.h"

#include <string>

namespace velmora {

void AchievementsPopUp::Fields(engine::FieldTable<AchievementsPopUp>& t) {
    t.Inherit<PopUpBase>().Add("content", &AchievementsPopUp::content).Add("summaryLabel", &AchievementsPopUp::summaryLabel);
}

void AchievementsPopUp::Init() {
    PopUpBase::Init();
    RefreshRows();
}

void AchievementsPopUp::ResetPopUp() {
    PopUpBase::ResetPopUp();
    RefreshRows();
}

// In the document's order; progress kept for tasks no longer in the document is not shown.
void AchievementsPopUp::RefreshRows() {
    RemoveRows();
    AchievementManager* achievements = AchievementManager::Instance();
    // Without a content object the rows go directly under the pop-up.
    engine::Transform* parent = content ? &content->transform() : &transform();
    int completed = 0;
    for (const TaskInfo& task : achievements->taskList) {
        const ActiveTask* aTask = achievements->GetActiveTask(task.taskId);
        // A task with no ActiveTask gets no row and enters neither count: with 12 tasks, 2 of them
        // like this, the total is 10 when the other rows are made.
        if (!aTask) continue;
        if (aTask->isCompleted) ++completed;
        engine::GameObject* made = engine::Instantiate(VelmoraPrefabConstants::PREFAB_ACHIEVEMENT_ROW, parent);
        AchievementRowUI* row = made ? made->GetComponent<AchievementRowUI>() : nullptr;
        if (!row) continue;
        row->SetTask(*aTask);
        rows.emplace_back(row);
    }
    if (LocalizedUI* label = summaryLabel.Get())
        label->RefreshText(SUMMARY_KEY, {"Completed", std::to_string(completed), "Total", std::to_string(rows.size())});
}

// Destroys at once, so old rows never share the parent with the new ones that RefreshRows adds
// next. A row already destroyed elsewhere is skipped through its Ref.
void AchievementsPopUp::RemoveRows() {
    for (const auto& ref : rows)
        if (AchievementRowUI* row = ref.Get()) engine::DestroyImmediate(row->gameObject());
    rows.clear();
}

}  // namespace velmora
