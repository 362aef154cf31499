#include "game/ui/SettingsPopUp.h"

#include "engine/core/Time.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Text.h"
#include "game/core/logging/LogCorvaneConstants.h"
#include "game/core/logging/LogManager.h"
#include "game/platform/Platform.h"
#include "game/services/PlayFabManager.h"

namespace velmora {

void SettingsPopUp::Fields(engine::FieldTable<SettingsPopUp>& t) {
    t.Inherit<PopUpBase>().Add("playerId", &SettingsPopUp::playerId).Add("appVersion", &SettingsPopUp::appVersion);
}

void SettingsPopUp::Init() {
    PopUpBase::Init();
    if (!isPoolable) Shown();  // shown fresh, not through ResetPopUp
}

void SettingsPopUp::ResetPopUp() {
    PopUpBase::ResetPopUp();
    Shown();
}

void SettingsPopUp::Shown() {
    LogManager::LogCustom(LogCorvaneConstants::EVENT_SETTINGS_START);
    engine::Time::SetTimeScale(0);
    if (engine::Text* label = playerId.Get())
        label->text = "PlayerId : " + (PlayFabManager::IsManagerActive() ? PlayFabManager::Instance()->playFabId : "");
    if (engine::Text* label = appVersion.Get()) label->text = "v" + Platform::Info().ApplicationVersion();
}

void SettingsPopUp::ClosePopUp() {
    if (!IsOpen()) return;
    LogManager::LogCustom(LogCorvaneConstants::EVENT_SETTINGS_CLOSE_POPUP);
    engine::Time::SetTimeScale(1);
    PopUpBase::ClosePopUp();
}

}  // namespace velmora
