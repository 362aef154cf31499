#pragma once
// The settings dialog: the game stands still while it shows. It holds the sound switch, the language
// button, the rating prompt and the game's privacy and social pages; closing puts time back.
#include "game/ui/social/ShownPopUp.h"

namespace velmora {

class SettingsPopUp : public ShownPopUp {
public:
    engine::Ref<engine::Text> playerId;
    engine::Ref<engine::Text> appVersion;
    engine::Ref<engine::Button> rateButton;
    engine::Ref<engine::Button> privacyPolicyButton;
    engine::Ref<engine::Button> socialPageButton;

    static void Fields(engine::FieldTable<SettingsPopUp>& t);

    void Init() override;
    void ClosePopUp() override;
    void RateUsClicked();
    void PrivacyPolicyClicked();
    void SocialPageClicked();

protected:
    void Shown() override;
};

}  // namespace velmora
