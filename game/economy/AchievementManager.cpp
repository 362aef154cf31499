/*
 * Keeps two lists matched by taskId: task definitions from a JSON resource and the player's
 * progress records from SecurePrefs. LoadData fills both and gives each record a copy of its
 * definition. Reports enter through DataInputForTask, pass through the helper to each matching
 * open record, and are then announced to subscribers. ClaimReward pays a finished task's coins and
 * stores the claim at once, while other progress stays in memory until SaveData. Records whose
 * task has left the document are kept and saved, but take no reports.
 */
#include "game/economy/AchievementManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "engine/prefs/SecurePrefs.h"
#include "game/core/GameManager.h"
#include "game/core/ServiceLinks.h"
#include "game/core/data/DataManager.h"
#include "game/core/settings/CorvaneConstants.h"
#include "game/economy/InventoryManager.h"

#include <set>

namespace velmora {
namespace {

constexpr const char* kStoredKey = CorvaneConstants::PLAYERPREFS_KEY_ACHIEVEMENT;

// A list of records keeping the first of each id; later ones are logged and left out. Answers how many.
template <class T, class Id> size_t KeepFirstOfEachId(std::vector<T>& list, Id idOf, const std::string& source) {
    // The set's insert tells whether the id is new: ids 3, 5, 3 keep the first two records and
    // give 1 as the answer.
    std::set<int> seen;
    const size_t before = list.size();
    std::erase_if(list, [&](const T& item) {
        if (seen.insert(idOf(item)).second) return false;
        engine::Log::Error("AchievementManager :: {} has the taskId {} twice; the later one is left out", source, idOf(item));
        return true;
    });
    return before - list.size();
}

// Writes the fields that ActiveTask registers, so the definition and the per cent are not in the
// text; LoadData rebuilds them.
std::string ProgressText(const std::vector<ActiveTask>& list) {
    engine::JsonDocument doc;
    engine::FieldCodec<std::vector<ActiveTask>>::Write(engine::JsonOut(doc.value()), list, {});
    return doc.Dump();
}

}  // namespace

void AchievementManager::DataInputForTask(TaskTypes taskType, int amount, const std::vector<std::string>& taskParameters) {
    if (GameManager::IsSpectating()) return;  // a watched replay was driven once already
    const std::vector<TaskParameter> parameters = ToParameterList(taskParameters);
    // Open tasks are picked out before any report is applied. They are held as indexes, which
    // still hold if the list's storage moves between rounds. Completed tasks are passed over, so
    // reports no longer change them.
    std::vector<size_t> open;
    for (size_t i = 0; i < activeTaskList.size(); ++i)
        if (!activeTaskList[i].isCompleted) open.push_back(i);
    for (size_t i : open) {
        ActiveTask& aTask = activeTaskList[i];
        if (!aTask.CheckTask(taskType, parameters)) continue;
        ApplyReport(aTask, amount);
        // Subscribers hear of each applied report, even one that left the value as it was, such as
        // a drive short of the best. The pointer leads into activeTaskList, so it must not be kept
        // past a reload.
        AchievementChanged.Raise([&](IAchievementSubscriber& s) { s.AchievementChanged(&aTask); });
    }
}

std::vector<TaskParameter> AchievementManager::ToParameterList(const std::vector<std::string>& taskParameters) {
    // Names and values alternate, so four strings make two parameters. An odd count gives an empty
    // list, and the report still goes on with no parameters.
    if (taskParameters.size() % 2 != 0) {
        engine::Log::Error("Wrong Parameter Count");
        return {};
    }
    std::vector<TaskParameter> list;
    for (size_t i = 0; i < taskParameters.size(); i += 2) list.push_back({taskParameters[i], taskParameters[i + 1]});
    return list;
}

// A report for a task whose record is gone, or before start-up has set the helper, changes nothing.
void AchievementManager::ApplyReport(ActiveTask& aTask, int amount) {
    if (achievementHelper) achievementHelper->UpdateAchievementValue(aTask, amount);
}

// Coins and the record reach the disk in one save, so a reward can neither be paid twice nor be lost.
// The coins paid count at once for the coins-held tasks, as other coins earned do.
bool AchievementManager::ClaimReward(int taskId) {
    ActiveTask* aTask = GetActiveTask(taskId);
    // All conditions are tested before anything changes, so a claim refused while the inventory is
    // inactive can be made again later. A second claim fails because isRewarded is set.
    if (!aTask || !aTask->HasRewardToClaim() || !InventoryManager::IsManagerActive()) return false;
    InventoryManager* inventory = InventoryManager::Instance();
    const int reward = aTask->taskInfo->reward;
    inventory->IncreaseInventoryItem(InventoryItemType::Coin, reward);
    aTask->isRewarded = true;
    if (InventoryItem* coins = inventory->GetIntentoryItem(InventoryItemType::Coin)) coins->Save(false);
    // The record is already marked as rewarded, so the stored text includes this claim.
    engine::SecurePrefs::SetString(kStoredKey, ProgressText(activeTaskList));
    engine::SecurePrefs::Save();
    // Comes after the save, so what it changes is in memory only; the coins-held tasks are read
    // afresh from the inventory at the next load anyway.
    DataInputForTask(TaskTypes::CollectXCoins, reward);
    return true;
}

const TaskInfo* AchievementManager::GetTaskInfo(int taskId) const {
    for (const TaskInfo& task : taskList)
        if (task.taskId == taskId) return &task;
    return nullptr;
}

// The pointer leads into the list's storage and is invalid once the list is reloaded or grows.
// Null means there is no such record.
ActiveTask* AchievementManager::GetActiveTask(int taskId) {
    for (ActiveTask& aTask : activeTaskList)
        if (aTask.taskId == taskId) return &aTask;
    return nullptr;
}

bool AchievementManager::HasActiveTask(int taskId) const {
    for (const ActiveTask& aTask : activeTaskList)
        if (aTask.taskId == taskId) return true;
    return false;
}

void AchievementManager::ShowAchievementsUI() {
    // Does nothing when the platform's services supply no achievements screen.
    if (auto& show = ServiceLinks::Current().showAchievementsUI) show();
}

// The order matters: missing records can be found only when both lists are loaded, and the last
// loop must also reach the records just added.
void AchievementManager::LoadData() {
    LoadTaskList();
    LoadStoredProgress();
    AddMissingProgress();
    for (ActiveTask& aTask : activeTaskList) {
        const TaskInfo* task = GetTaskInfo(aTask.taskId);
        // A copy, so the record does not depend on taskList's storage.
        aTask.taskInfo = task ? std::optional<TaskInfo>(*task) : std::nullopt;
        // An amount of 0 leaves added totals and a best distance as stored, yet still recomputes
        // the per cent, which is not stored.
        ApplyReport(aTask, 0);  // re-reads the kinds kept elsewhere
    }
}

void AchievementManager::LoadTaskList() {
    // Cleared first, so a missing document leaves no tasks from an earlier load.
    taskList.clear();
    auto asset = engine::Resources::Load<engine::TextAsset>(filePathGooglePlay);
    if (!asset) return engine::Log::Error("AchievementManager :: LoadData :: the task document '{}' is missing; there are no tasks",
                                          filePathGooglePlay);
    ReadTaskDocument(asset->text, filePathGooglePlay);
}

// Reads into a local list and replaces taskList at the end. Text that does not parse or is no
// array empties the list; errors in single fields do not refuse the document.
bool AchievementManager::ReadTaskDocument(std::string_view text, const std::string& source) {
    engine::JsonDocument doc;
    const bool parsed = doc.Parse(text, source);
    engine::ReadContext context(source);
    // A reader over null stands in when parsing failed, and nothing is read through it.
    engine::JsonIn in(parsed ? &doc.value() : nullptr, context, "");
    std::vector<TaskInfo> read;
    if (parsed) engine::FieldCodec<std::vector<TaskInfo>>::Read(in, read);
    if (!parsed || !in.IsArray()) {
        engine::Log::Error("AchievementManager :: LoadData :: the task document '{}' could not be read; there are no tasks", source);
        taskList.clear();
        return false;
    }
    KeepFirstOfEachId(read, [](const TaskInfo& t) { return t.taskId; }, "the task document '" + source + "'");
    taskList = std::move(read);
    return true;
}

// Unreadable stored progress is kept aside under a key of its own, so nothing the player earned is lost;
// the records that could be read stay.
void AchievementManager::LoadStoredProgress() {
    activeTaskList.clear();
    if (!engine::SecurePrefs::HasKey(kStoredKey)) return;
    const std::string text = engine::SecurePrefs::GetString(kStoredKey);
    // Both count as no progress stored, so nothing is set aside for them.
    if (text.empty() || text == "null") return;
    const std::string source = std::string("stored entry '") + kStoredKey + "'";
    engine::JsonDocument doc;
    const bool parsed = doc.Parse(text, source);
    engine::ReadContext context(source);
    engine::JsonIn in(parsed ? &doc.value() : nullptr, context, "");
    std::vector<ActiveTask> read;
    if (parsed && in.IsArray()) engine::FieldCodec<std::vector<ActiveTask>>::Read(in, read);
    const size_t repeated = KeepFirstOfEachId(read, [](const ActiveTask& t) { return t.taskId; }, source);
    // In each of these cases the list read may hold less than the stored text, and the next save
    // would overwrite that text. It is therefore copied aside first.
    if (!parsed || !in.IsArray() || context.ErrorCount() > 0 || repeated > 0) SetAsideUnreadableProgress(text);
    activeTaskList = std::move(read);
}

void AchievementManager::SetAsideUnreadableProgress(const std::string& text) {
    std::string asideKey = std::string(kStoredKey) + DataManager::UNREADABLE_SUFFIX;
    // Looks for a free key, so earlier copies are not overwritten: the plain suffix comes first,
    // then the suffix with 2, 3 and so on.
    for (int n = 2; engine::SecurePrefs::HasKey(asideKey); ++n)
        asideKey = std::string(kStoredKey) + DataManager::UNREADABLE_SUFFIX + std::to_string(n);
    engine::SecurePrefs::SetString(asideKey, text);
    // Flushed at once, so the copy is stored before a later save replaces the original entry.
    engine::SecurePrefs::Save();
    engine::Log::Error("AchievementManager :: LoadData :: the stored entry '{}' is not a valid list of progress records; "
                       "its text is kept under '{}' and the records that could be read are used",
                       kStoredKey, asideKey);
}

void AchievementManager::AddMissingProgress() {
    // New records start at 0 and have no definition yet; the loop in LoadData links them.
    for (const TaskInfo& task : taskList)
        if (!HasActiveTask(task.taskId)) activeTaskList.push_back(ActiveTask{.taskId = task.taskId});
}

void AchievementManager::SaveData() {
    // Before loading has finished, the list may be empty, and saving it would wipe the stored
    // progress.
    if (!IsReady()) return;
    engine::SecurePrefs::SetString(kStoredKey, ProgressText(activeTaskList));
    engine::SecurePrefs::Save();
}

}  // namespace velmora
