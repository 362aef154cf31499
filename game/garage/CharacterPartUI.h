#pragma once
// One part button of the customisation grid. Its look is one of four states: a part not owned can be
// tried on (Locked), one being tried on bought (Selected), an owned one put on (Unlocked) and a worn one
// taken off (Equipped).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/data/CharacterPart.h"
#include "game/core/logging/LogValue.h"

#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class CharacterSelectionPanelUI;
class RagdollController;

enum class CharacterPartButtonState : int { Unlocked = 0, Locked = 1, Selected = 2, Equipped = 3 };

class CharacterPartUI : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> thumbnailList;
    std::vector<engine::Ref<engine::Text>> priceList;
    std::vector<engine::Ref<engine::GameObject>> buttonStates;  // by CharacterPartButtonState
    bool isSelected = false;
    bool isEquipped = false;
    CharacterPart charPart;
    engine::Ref<RagdollController> ragdollController;
    engine::Ref<CharacterSelectionPanelUI> parentPanel;
    LogParameters logDict;

    static void Fields(engine::FieldTable<CharacterPartUI>& t);
    void Start() override;

    void SetPart(const CharacterPart& part);  // picture, price and look of the part
    void SelectCharacterPart();
    void BuyCharacterPart();
    void EquipCharacterPart();
    void RemoveCharacterPart();
    void RefreshState();
    void ChangeButtonState(CharacterPartButtonState state);
    void DeselectButton();
    CharacterPartButtonState State() const { return state; }
    void SetInteractable(bool interactable);  // every control inside the button

private:
    void BindStateButtons();
    CharacterPartButtonState state = CharacterPartButtonState::Locked;
};

}  // namespace velmora
