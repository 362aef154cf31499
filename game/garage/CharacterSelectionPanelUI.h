#pragma once
// The grid of part buttons in the customisation mode, and what keeps them consistent: two buttons of one
// kind are never both worn or both tried on.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/data/CharacterPart.h"

#include <vector>

namespace engine {
class GameObject;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class CharacterPartUI;
class RagdollController;

class CharacterSelectionPanelUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> grid;
    engine::Ref<RagdollController> ragdollController;
    std::vector<engine::Ref<CharacterPartUI>> partButtonList;

    static void Fields(engine::FieldTable<CharacterSelectionPanelUI>& t);
    void Start() override { StartRoutine(BuildButtons()); }

    void RefreshMenu();
    void NotifySelectedButton(const CharacterPart& charPart);
    void NotifyEquippedButton(const CharacterPart& charPart) { NotifySelectedButton(charPart); }
    void NotifyAllButtonTypes(CharacterPartType partType);
    void EquipDefaultPart(CharacterPartType partType);

private:
    engine::Routine BuildButtons();
};

}  // namespace velmora
