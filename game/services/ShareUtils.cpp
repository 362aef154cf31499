/*
 * Follows one share from the request to the player's return. ShareText raises isSharing and opens
 * the sheet, the sheet's callback clears sheetOpen, and EndWhenBack lowers isSharing once the
 * focus is back too.
 */
#include "game/services/ShareUtils.h"

#include "game/core/localization/LocalizationManager.h"
#include "game/platform/Platform.h"

#include "engine/core/Ref.h"

namespace velmora {
namespace {

// Without an active localization manager the key itself serves as the text.
std::string Confirmation() {
    if (!LocalizationManager::IsManagerActive()) return ShareUtils::kConfirmationKey;
    return LocalizationManager::Instance()->GetLocalizedString(ShareUtils::kConfirmationKey);
}

}  // namespace

bool ShareUtils::ShareText(const Invite& inviteInfo) {
    if (isSharing) return false;
    isSharing = true;
    // Set before the sheet opens: if the callback came within Share, setting it afterwards would
    // leave it true and the share would never end.
    sheetOpen = true;
    ShareRequest request{.subject = inviteInfo.TitleText,
                         .text = inviteInfo.MessageText + inviteInfo.DeepLinkUrl,
                         .chooserTitle = kChooserTitle,
                         .confirmation = Confirmation()};
    engine::Ref<ShareUtils> self(this);
    Platform::Share().Share(request, [self] {
        if (ShareUtils* utils = self.Get()) utils->sheetOpen = false;
    });
    StartRoutine(EndWhenBack());
    return true;
}

engine::Routine ShareUtils::EndWhenBack() {
    engine::Ref<ShareUtils> self(this);
    // Both flags are needed, as the sheet's callback and the focus change arrive separately and in
    // no fixed order.
    std::function<bool()> back = [self] { return !self || (!self->sheetOpen && self->hasFocus); };
    co_await engine::Wait::Until(back);
    isSharing = false;
}

}  // namespace velmora
