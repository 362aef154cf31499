/*
 * Waits for the audio manager, then connects this object's button to the manager's click channel.
 */
#include "game/core/audio/PlayButtonSoundEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/audio/AudioManager.h"

namespace velmora {

engine::Routine PlayButtonSoundEffect::HookWhenReady() {
    co_await engine::Wait::Until([] { return AudioManager::IsManagerActive() && AudioManager::Instance()->IsReady(); });
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener([] {
            // Checked again at each click, since Instance() would create a manager if it were
            // gone.
            if (AudioManager::IsManagerActive()) AudioManager::Instance()->PlayButtonClick();
        });
}

}  // namespace velmora
