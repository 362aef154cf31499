#pragma once
// A level lost: why (an icon and a line), the coins picked up, and another try or the way back.
#include "game/ui/results/LevelResultPopUpBase.h"

#include <string>

namespace velmora {

class LocalizedUI;

class LevelFailedPopUp : public LevelResultPopUpBase {
public:
    engine::Ref<LocalizedUI> failReasonText;
    engine::Ref<engine::Image> failReasonIcon;
    LevelFailReason failReason = LevelFailReason::Crash;

    static void Fields(engine::FieldTable<LevelFailedPopUp>& t);
    static std::string ReasonIconPath(LevelFailReason reason);  // "Sprites/<icon>"
    static std::string ReasonTextKey(LevelFailReason reason);

    void Init() override;
    void ResetPopUp() override;
    void ReleasePopUp() override;
    void SetGameResults(const LevelResult& result) override;
    void RestartGame() override;

private:
    engine::Routine Reveal();
    void ShowReason();
};

}  // namespace velmora
