/*
 * Tells the player an update is needed, logs the showing and the ok press, and sends ok to the
 * store page from the settings. The press is logged before the address is opened, so it is counted
 * even when none is configured.
 */
#include "game/ui/social/UpdateRequiredPopUp.h"

#include "engine/json/FieldTable.h"
#include "game/core/logging/LogCorvaneConstants.h"
#include "game/core/logging/LogManager.h"
#include "game/core/settings/FirebaseSettings.h"
#include "game/ui/social/PopUpSupport.h"

namespace velmora {

void UpdateRequiredPopUp::Fields(engine::FieldTable<UpdateRequiredPopUp>& t) { t.Inherit<ShownPopUp>(); }

void UpdateRequiredPopUp::Init() {
    ShownPopUp::Init();
    engine::Ref<UpdateRequiredPopUp> self(this);
    SetCallBackForOkButton([self] {
        if (self) self->OkClicked();
    });
}

void UpdateRequiredPopUp::Shown() { LogManager::LogCustom(LogCorvaneConstants::EVENT_UPDATE_REQUIRED_START); }

void UpdateRequiredPopUp::OkClicked() {
    LogManager::LogCustom(LogCorvaneConstants::EVENT_UPDATE_REQUIRED_OK);
    const FirebaseSettings* settings = popup_support::Settings();
    // Missing settings become an empty address, which OpenAddress logs under this name instead of
    // opening.
    popup_support::OpenAddress(settings ? settings->Links.StorePageUrl : "", "UpdateRequiredPopUp");
}

}  // namespace velmora
