#pragma once
// The settings dialog: the game stands still while it shows. It holds the sound switch and the language
// button; closing puts time back.
#include "game/core/popups/PopUpBase.h"

namespace velmora {

class SettingsPopUp : public PopUpBase {
public:
    engine::Ref<engine::Text> playerId;
    engine::Ref<engine::Text> appVersion;

    static void Fields(engine::FieldTable<SettingsPopUp>& t);

    void Init() override;
    void ResetPopUp() override;
    void ClosePopUp() override;

private:
    void Shown();
};

}  // namespace velmora
