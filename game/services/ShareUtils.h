#pragma once
// Hands a text to the system's share sheet, one share at a time: a share asked for while one is under way
// does nothing. A share is over once the sheet has gone and the game has the focus again.
#include "game/services/Invite.h"

#include "engine/core/Component.h"

namespace velmora {

class ShareUtils : public engine::Component {
public:
    static constexpr const char* kChooserTitle = "Share your high score";
    static constexpr const char* kConfirmationKey = "ui.share.copied";

    bool ShareText(const Invite& inviteInfo);  // false: one is under way already
    bool IsSharing() const { return isSharing; }

    void OnApplicationFocus(bool focused) override { hasFocus = focused; }

private:
    engine::Routine EndWhenBack();

    bool isSharing = false;
    bool sheetOpen = false;
    bool hasFocus = true;
};

}  // namespace velmora
