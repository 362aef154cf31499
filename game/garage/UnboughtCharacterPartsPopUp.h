#pragma once
// Opened when the player leaves the customisation mode in parts not bought: it lists them and buys them
// all at once, or goes back to the customisation.
#include "engine/core/Ref.h"
#include "game/core/data/CharacterPart.h"
#include "game/core/popups/PopUpBase.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace velmora {

class CharacterPartUI;

class UnboughtCharacterPartsPopUp : public PopUpBase {
public:
    engine::Ref<engine::GameObject> grid;
    std::vector<CharacterPart> unboughtPartList;
    std::vector<engine::Ref<CharacterPartUI>> partUIList;
    engine::Ref<engine::Text> totalLabel;  // the sum of the prices

    static void Fields(engine::FieldTable<UnboughtCharacterPartsPopUp>& t);
    void Init() override;

    void BuyButtonClicked();
    void CloseButtonClicked();
    int TotalPrice() const;

private:
    engine::Routine LockButtonsAtEndOfFrame();
};

}  // namespace velmora
