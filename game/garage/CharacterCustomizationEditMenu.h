#pragma once
// The customisation mode's quick edits: take the hat or the glasses off, or go back to the default outfit.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/data/CharacterPart.h"

namespace engine {
class Button;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class CharacterSelectionPanelUI;
class RagdollController;

class CharacterCustomizationEditMenu : public engine::Component {
public:
    engine::Ref<RagdollController> ragdollController;
    engine::Ref<CharacterSelectionPanelUI> selectionPanelUI;
    engine::Ref<engine::Button> removeHatButton, removeGlassesButton, resetButton;

    static void Fields(engine::FieldTable<CharacterCustomizationEditMenu>& t);
    void Start() override;

    void ResetCharacter();
    void RemoveHatButton();
    void RemoveGlassesButton();

private:
    void TakeOff(CharacterPartType partType);
};

}  // namespace velmora
