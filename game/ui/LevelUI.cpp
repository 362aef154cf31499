/*
 * Writes the selected level's number into the label once at start, for example "LEVEL 7" for
 * levelId 7. Without an active game manager, a selection or a label, the text stays as it was.
 */
#include "game/ui/LevelUI.h"

#include "engine/json/FieldTable.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/settings/LevelInfo.h"

#include <string>

namespace velmora {

void LevelUI::Fields(engine::FieldTable<LevelUI>& t) { t.Add("level", &LevelUI::level); }

void LevelUI::Start() {
    const LevelInfo* selected = GameManager::IsManagerActive() ? GameManager::Instance()->selectedLevel : nullptr;
    if (engine::Text* label = level.Get(); label && selected) label->text = "LEVEL " + std::to_string(selected->levelId);
}

}  // namespace velmora
