/*
 * Holds the state of the sound switch and passes each change to the stored data, the audio manager
 * and the icons. Start launches a routine that waits for the data manager, takes over the stored
 * value and only then listens to the button, so an early tap cannot flip a value that is not
 * loaded yet.
 */
#include "game/core/audio/AudioControllerUI.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "game/core/logging/LogCorvaneConstants.h"
#include "game/core/logging/LogManager.h"

namespace velmora {

void AudioControllerUI::Fields(engine::FieldTable<AudioControllerUI>& t) {
    t.Add("muteIcon", &AudioControllerUI::muteIcon)
        .Add("onImage", &AudioControllerUI::onImage)
        .Add("offImage", &AudioControllerUI::offImage);
}

engine::Routine AudioControllerUI::ApplyStoredSwitch() {
    co_await DataManager::WaitForActivation();
    if (auto common = DataManager::Instance()->GetData<CommonData>()) isSoundActive = common->isSoundEnabled;
    RefreshSound();
    // The listener keeps a Ref instead of a bare this, so a click that comes after the component
    // is gone does nothing.
    engine::Ref<AudioControllerUI> self(this);
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener([self] {
            if (self) self->ToggleSound();
        });
}

void AudioControllerUI::ToggleSound() {
    isSoundActive = !isSoundActive;
    // ApplyStoredSwitch reads this value back when the switch next starts.
    if (DataManager::IsManagerActive())
        if (auto common = DataManager::Instance()->GetData<CommonData>()) common->isSoundEnabled = isSoundActive;
    RefreshSound();
    LogManager::LogCustom(std::string(LogCorvaneConstants::EVENT_TOGGLE_AUDIO_PREFIX) +
                          (isSoundActive ? "True" : "False"));
}

void AudioControllerUI::RefreshSound() {
    // The sense is reversed here: an active sound passes false to MuteAudio.
    if (AudioManager::IsManagerActive()) AudioManager::Instance()->MuteAudio(!isSoundActive);
    if (engine::Image* mute = muteIcon.Get()) {
        mute->gameObject()->SetActive(!isSoundActive);
        // With a mute icon the on and off images are left as they are.
        return;
    }
    if (engine::Image* on = onImage.Get()) on->gameObject()->SetActive(isSoundActive);
    if (engine::Image* off = offImage.Get()) off->gameObject()->SetActive(!isSoundActive);
}

}  // namespace velmora
