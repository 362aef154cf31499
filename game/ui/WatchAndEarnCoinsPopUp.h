#pragma once
// Offers a rewarded video for coins. Watch shows the video and hands its result to okCallback, closing
// at the end of that frame; a video closed early answers nothing, so the offer stays open.
#include "game/core/popups/PopUpBase.h"

#include <functional>

namespace velmora {

class WatchAndEarnCoinsPopUp : public PopUpBase {
public:
    engine::Ref<engine::Button> watchButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> rewardLabel;  // "+<coins>"
    std::function<void(bool)> okCallback;

    static void Fields(engine::FieldTable<WatchAndEarnCoinsPopUp>& t);

    void Init() override;
    void ReleasePopUp() override { okCallback = nullptr; }
    void OkButtonClicked();
    void CancelButtonClicked();
    void SetReward(int coins);

private:
    engine::Routine CloseAtEndOfFrame();
};

}  // namespace velmora
