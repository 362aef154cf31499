/*
 * Shows a promotion taken from the remote settings and opens its store page. Shown marks the
 * promotion as seen, copies the settings entry into promotionInfo and fills in the picture and
 * texts; DownloadClicked later reads the address from that same copy.
 */
#include "game/ui/social/CrossPromotionPopUp.h"

#include "engine/assets/Resources.h"
#include "engine/json/FieldTable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/data/CommonData.h"
#include "game/core/logging/LogCorvaneConstants.h"
#include "game/core/logging/LogManager.h"
#include "game/core/settings/FirebaseSettings.h"
#include "game/ui/social/PopUpSupport.h"

namespace velmora {

void CrossPromotionPopUp::Fields(engine::FieldTable<CrossPromotionPopUp>& t) {
    t.Inherit<ShownPopUp>()
        .Add("promotionImage", &CrossPromotionPopUp::promotionImage)
        .Add("title", &CrossPromotionPopUp::title)
        .Add("description", &CrossPromotionPopUp::description)
        .Add("downloadButton", &CrossPromotionPopUp::downloadButton);
}

// The base Init runs first, then this pop-up adds its own download and cancel callbacks.
void CrossPromotionPopUp::Init() {
    ShownPopUp::Init();
    engine::Ref<CrossPromotionPopUp> self(this);
    SetCallBackForButton(downloadButton.Get(), [self] {
        if (self) self->DownloadClicked();
    });
    SetCallBackForCancelButton([] { LogManager::LogCustom(LogCorvaneConstants::EVENT_CROSS_PROMOTION_POPUP_CLOSE); });
}

void CrossPromotionPopUp::Shown() {
    LogManager::LogCustom(LogCorvaneConstants::EVENT_CROSS_PROMOTION_POPUP_START);
    // Saved on opening, so it counts as seen whether the player downloads or closes it.
    if (auto common = popup_support::Common()) {
        common->isCrossPromotionShowed = true;
        popup_support::SaveData();
    }
    const FirebaseSettings* settings = popup_support::Settings();
    // Missing settings and a missing entry both end as an empty promotionInfo, and the pop-up then
    // keeps the picture and texts it already has.
    promotionInfo = settings ? settings->CrossPromotionInfo : std::nullopt;
    if (!promotionInfo) return;
    // Each part is replaced only if there is something to put there: a sprite that fails to load
    // or an empty text leaves the existing one in place.
    if (engine::Image* image = promotionImage.Get())
        if (auto sprite = engine::Resources::Load<engine::Sprite>(promotionInfo->promoImagePath)) image->sprite = sprite;
    if (engine::Text* label = title.Get(); label && !promotionInfo->title.empty()) label->text = promotionInfo->title;
    if (engine::Text* label = description.Get(); label && !promotionInfo->description.empty())
        label->text = promotionInfo->description;
}

void CrossPromotionPopUp::DownloadClicked() {
    LogManager::LogCustom(LogCorvaneConstants::EVENT_CROSS_PROMOTION_POPUP_DOWNLOAD);
    // promotionInfo is tested again because the button still works when no promotion was found; an
    // empty address is passed on then.
    popup_support::OpenAddress(promotionInfo ? promotionInfo->appStoreUrl : "", "CrossPromotionPopUp");
}

}  // namespace velmora
