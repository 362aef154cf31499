#include "game/ui/selection/LevelButtonUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/data/LevelData.h"
#include "game/level/LevelManager.h"
#include "game/ui/selection/RoadMap.h"
#include "game/ui/selection/RoadMapProfileUI.h"

#include <string>

namespace velmora {

void LevelButtonUI::Fields(engine::FieldTable<LevelButtonUI>& t) {
    t.Add("levelId", &LevelButtonUI::levelId)
        .Add("levelText", &LevelButtonUI::levelText)
        .Add("stateList", &LevelButtonUI::stateList)
        .Add("starList", &LevelButtonUI::starList);
}

LevelButtonState LevelButtonUI::StateOf(int level, int currentLevel) {
    if (level == currentLevel) return LevelButtonState::Current;
    return level < currentLevel ? LevelButtonState::Passed : LevelButtonState::NotPassed;
}

void LevelButtonUI::Awake() {
    engine::Ref<LevelButtonUI> self(this);
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener([self] {
            if (self) self->LevelButtonClicked();
        });
}

void LevelButtonUI::ResetInformation() {
    if (levelId == 0) {
        engine::Log::Error("LevelButtonUI :: LevelInfo cannot be null");
        return;
    }
    LevelManager* levels = LevelManager::Instance();
    currentState = StateOf(levelId, levels->GetCurrentLevel());
    for (size_t i = 0; i < stateList.size(); ++i)
        if (stateList[i]) stateList[i]->SetActive(static_cast<int>(i) == static_cast<int>(currentState));
    if (currentState == LevelButtonState::Current) {
        const size_t index = static_cast<size_t>(currentState);
        if (index < stateList.size() && stateList[index])
            if (auto* portrait = stateList[index]->GetComponentInChildren<RoadMapProfileUI>(true)) portrait->RefreshUI();
    }
    if (levelText) levelText->text = std::to_string(levelId);
    if (currentState != LevelButtonState::Passed) return;
    const int stars = levels->GetLevelScoreData(levelId).starCount;
    for (size_t i = 0; i < starList.size(); ++i)
        if (starList[i]) starList[i]->SetActive(static_cast<int>(i) < stars);
}

void LevelButtonUI::LevelButtonClicked() { RoadMap::StartLevel(levelId); }

}  // namespace velmora
