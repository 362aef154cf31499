/*
 * Draws one task as a row whose look depends on whether the task is open, complete with coins to
 * collect, or complete and collected. SetTask does all the drawing and remembers the task id; a
 * click on the claim button uses that id to collect the reward, then runs SetTask again on the
 * updated task. The title is a translation key built from the task's kind, with the target and,
 * where there is one, the car's name as placeholders.
 */
#include "game/ui/achievements/AchievementRowUI.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CorvaneUtilities.h"
#include "game/core/GameManager.h"
#include "game/core/localization/LocalizedUI.h"
#include "game/economy/AchievementManager.h"

#include <algorithm>
#include <cctype>

namespace velmora {
namespace {

constexpr engine::Color kOpenColor{0.173f, 0.243f, 0.314f, 1};       // the panel's blue-grey
constexpr engine::Color kCompletedColor{0.106f, 0.369f, 0.247f, 1};  // a dark green

// The car a parameter names by its template, shown by the name the garage gives it.
std::string CarDisplayName(const std::string& prefabName) {
    // Falls back to the template name when the manager is not active or no car in the list
    // matches.
    if (GameManager::IsManagerActive())
        for (const CarInfo& car : GameManager::Instance()->firebaseSettings.CarInfoList)
            if (car.PrefabName == prefabName) return car.Name;
    return prefabName;
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

}  // namespace

void AchievementRowUI::Fields(engine::FieldTable<AchievementRowUI>& t) {
    using R = AchievementRowUI;
    t.Add("background", &R::background)
        .Add("title", &R::title)
        .Add("progressFill", &R::progressFill)
        .Add("progressText", &R::progressText)
        .Add("completedLabel", &R::completedLabel)
        .Add("reward", &R::reward)
        .Add("rewardText", &R::rewardText)
        .Add("tick", &R::tick)
        .Add("claimButton", &R::claimButton)
        .Add("claimText", &R::claimText);
}

void AchievementRowUI::Start() {
    engine::Ref<AchievementRowUI> self(this);
    if (engine::Button* button = claimButton.Get())
        button->onClick.AddListener([self] {
            if (self) self->ClaimButtonClicked();
        });
}

void AchievementRowUI::ClaimButtonClicked() {
    AchievementManager* achievements = AchievementManager::Instance();
    // Claim first and fetch the task afterwards, so that the row is redrawn from the state the
    // claim left behind.
    achievements->ClaimReward(taskId);
    if (const ActiveTask* aTask = achievements->GetActiveTask(taskId)) SetTask(*aTask);
}

// A car task without a car counts every run: it reads as the total distance.
std::string AchievementRowUI::TitleKey(const TaskInfo& task) {
    TaskTypes kind = task.taskType;
    if (kind == TaskTypes::DriveXMetersWithYCar && !task.GetTaskParameter("CarName")) kind = TaskTypes::DriveTotalXMeters;
    // A kind named DriveTotalXMeters gives "ui.achievements.task.drivetotalxmeters", so keys in
    // the translations must be in lower case. A kind without a name leaves just the prefix.
    return TITLE_KEY_PREFIX + LowerCase(engine::EnumToName(kind).value_or(""));
}

std::vector<std::string> AchievementRowUI::TitleParameters(const TaskInfo& task) {
    // A flat list of name and value pairs, so entries must be added two at a time.
    std::vector<std::string> parameters{"Target", CorvaneUtilities::ToFormattedThousands(task.target)};
    if (const TaskParameter* car = task.GetTaskParameter("CarName")) {
        parameters.push_back("CarName");
        parameters.push_back(CarDisplayName(car->Value));
    }
    return parameters;
}

void AchievementRowUI::SetTask(const ActiveTask& aTask) {
    // A task without its description leaves the row, and the id it would claim, as they were.
    if (!aTask.taskInfo) return;
    taskId = aTask.taskId;
    const TaskInfo& task = *aTask.taskInfo;
    const bool done = aTask.isCompleted;
    const bool claimable = aTask.HasRewardToClaim();
    const std::string amount = "+" + CorvaneUtilities::ToFormattedThousands(task.reward);
    if (LocalizedUI* label = title.Get()) label->RefreshText(TitleKey(task), TitleParameters(task));
    // Progress is a percentage: 45 fills 0.45 of the bar. A completed task fills it whatever its
    // progress says.
    if (engine::Image* fill = progressFill.Get()) fill->fillAmount = done ? 1 : std::clamp(aTask.progress / 100.0f, 0.0f, 1.0f);
    if (engine::Text* text = progressText.Get()) {
        text->gameObject()->SetActive(!done);
        // Keeps the count within the target: 1200 of 1000 reads as 1000. std::clamp needs a target
        // of at least 0.
        const int shown = std::clamp(aTask.currentValue, 0, task.target);
        text->text = CorvaneUtilities::ToFormattedThousands(shown) + " / " + CorvaneUtilities::ToFormattedThousands(task.target);
    }
    if (LocalizedUI* label = completedLabel.Get()) label->gameObject()->SetActive(done);
    // The plain amount gives way to the claim button, which carries the same text. A finished task
    // with 250 coins waiting shows the button with "+250"; once nothing is left to claim, the
    // plain amount returns beside the tick.
    if (engine::GameObject* coins = reward.Get()) coins->SetActive(task.reward > 0 && !claimable);
    if (engine::Text* text = rewardText.Get()) text->text = amount;
    if (engine::Button* button = claimButton.Get()) button->gameObject()->SetActive(claimable);
    if (engine::Text* text = claimText.Get()) text->text = amount;
    if (engine::GameObject* mark = tick.Get()) mark->SetActive(done && !claimable);
    if (engine::Image* card = background.Get()) card->color = done ? kCompletedColor : kOpenColor;
}

}  // namespace velmora
