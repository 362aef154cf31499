#pragma once
// The achievements screen: every task of the document with the player's progress, completed ones ticked,
// and how many are complete. It is what the store's achievements screen shows in this game.
#include "engine/core/Ref.h"
#include "game/core/popups/PopUpBase.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace velmora {

class AchievementRowUI;
class LocalizedUI;

class AchievementsPopUp : public PopUpBase {
public:
    static constexpr const char* SUMMARY_KEY = "ui.achievements.summary";

    engine::Ref<engine::GameObject> content;  // the rows go under it
    engine::Ref<LocalizedUI> summaryLabel;

    static void Fields(engine::FieldTable<AchievementsPopUp>& t);

    void Init() override;
    void ResetPopUp() override;
    void RefreshRows();

private:
    void RemoveRows();

    std::vector<engine::Ref<AchievementRowUI>> rows;
};

}  // namespace velmora
