/*
 * Drives one level's button on the road map. ResetInformation is the entry point: it finds the
 * button's parts, binds the click, then shows the state, number and stars that fit the player's
 * progress. The level id must be set before that call, and a click passes the same id to RoadMap.
 */
#include "game/ui/selection/LevelButtonUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/data/LevelData.h"
#include "game/garage/ButtonBinding.h"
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
    // With 7 as the current level, 6 is Passed, 7 is Current and 8 is NotPassed.
    if (level == currentLevel) return LevelButtonState::Current;
    return level < currentLevel ? LevelButtonState::Passed : LevelButtonState::NotPassed;
}

void LevelButtonUI::FindParts() {
    // The engine's pool gives a returning copy new ids but leaves each element's cached list of what it
    // draws pointing at the old ones: the lists are made again, or the button's insides stay unseen.
    for (engine::RectTransform* element : GetComponentsInChildren<engine::RectTransform>(true))
        engine::RectTransform::PartsChanged(*element->gameObject());
    engine::Transform& root = transform();
    if (engine::Transform* number = root.Find(kNumberChild)) levelText = number->gameObject()->GetComponent<engine::Text>();
    engine::Transform* states = root.Find(kStatesChild);
    if (!states) return;
    stateList.clear();
    // The position in this list is later compared with the value of LevelButtonState, so names and
    // enum must keep the same order. A missing child still takes its place as null, which keeps
    // the others from shifting.
    for (const char* name : kStateChildren) {
        engine::Transform* state = states->Find(name);
        stateList.emplace_back(state ? state->gameObject() : nullptr);
    }
    // The stars are looked for under the first state only; without them, the starList set earlier
    // is kept.
    engine::Transform* stars = stateList.empty() || !stateList[0] ? nullptr : stateList[0]->transform().Find(kStarsChild);
    if (!stars) return;
    starList.clear();
    for (int i = 0; i < stars->childCount(); ++i) starList.emplace_back(stars->GetChild(i)->gameObject());
}

void LevelButtonUI::ResetInformation() {
    FindParts();
    BindButton(GetComponent<engine::Button>(), this, &LevelButtonUI::LevelButtonClicked);
    // Zero counts as no level. The click is bound by now, but the state, number and stars stay as
    // they were.
    if (levelId == 0) {
        engine::Log::Error("LevelButtonUI :: LevelInfo cannot be null");
        return;
    }
    LevelManager* levels = LevelManager::Instance();
    currentState = StateOf(levelId, levels->GetCurrentLevel());
    // Switches on the object whose index equals the state and switches off the rest, which also
    // clears what a reused button showed before.
    for (size_t i = 0; i < stateList.size(); ++i)
        if (stateList[i]) stateList[i]->SetActive(static_cast<int>(i) == static_cast<int>(currentState));
    if (currentState == LevelButtonState::Current) {
        const size_t index = static_cast<size_t>(currentState);
        if (index < stateList.size() && stateList[index])
            if (auto* portrait = stateList[index]->GetComponentInChildren<RoadMapProfileUI>(true)) portrait->RefreshUI();
    }
    if (levelText) levelText->text = std::to_string(levelId);
    // Stars are set only for a passed level; for the others the method ends here and starList is
    // left alone.
    if (currentState != LevelButtonState::Passed) return;
    const int stars = levels->GetLevelScoreData(levelId).starCount;
    // Two stars light indexes 0 and 1 and turn index 2 off, so leftovers from an earlier use
    // disappear.
    for (size_t i = 0; i < starList.size(); ++i)
        if (starList[i]) starList[i]->SetActive(static_cast<int>(i) < stars);
}

void LevelButtonUI::LevelButtonClicked() { RoadMap::StartLevel(levelId); }

}  // namespace velmora
