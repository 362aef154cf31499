#pragma once
// A plain stand-in for the level result pop-ups: says how the attempt went (stars and coins, or why it
// failed) and offers another try in place, the next level after a success, or the main menu.
#include "engine/core/Ref.h"
#include "game/core/popups/PopUpBase.h"
#include "game/vehicle/LevelEnding.h"

namespace engine {
class Button;
class Text;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class LevelResultPanel : public PopUpBase, public ILevelResultPopUp {
public:
    engine::Ref<engine::Text> resultLabel;
    engine::Ref<engine::Button> restartButton, nextButton, menuButton;
    LevelResult result;

    static void Fields(engine::FieldTable<LevelResultPanel>& t);

    void Init() override;
    void SetLevelResult(const LevelResult& levelResult) override;

    void Restart();
    void NextLevel();
    void MainMenu();
};

}  // namespace velmora
