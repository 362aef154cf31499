#pragma once
// One line of the achievements list: what the task asks, how far the player is and the coins it pays; once
// complete, a button to collect them, then a tick.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class ActiveTask;
class LocalizedUI;
class TaskInfo;

class AchievementRowUI : public engine::Component {
public:
    static constexpr const char* TITLE_KEY_PREFIX = "ui.achievements.task.";  // + the kind in lower case
    static constexpr const char* COMPLETED_KEY = "ui.achievements.completed";

    engine::Ref<engine::Image> background;
    engine::Ref<LocalizedUI> title;
    engine::Ref<engine::Image> progressFill;
    engine::Ref<engine::Text> progressText;
    engine::Ref<LocalizedUI> completedLabel;
    engine::Ref<engine::GameObject> reward;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::GameObject> tick;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Text> claimText;
    int taskId = 0;

    static void Fields(engine::FieldTable<AchievementRowUI>& t);

    void Start() override;
    void SetTask(const ActiveTask& aTask);
    void ClaimButtonClicked();

    // The translation key and its placeholders for what the task asks.
    static std::string TitleKey(const TaskInfo& task);
    static std::vector<std::string> TitleParameters(const TaskInfo& task);
};

}  // namespace velmora
