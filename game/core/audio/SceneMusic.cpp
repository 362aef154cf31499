/*
 * Hands the scene's track to the audio manager, which remembers it even while sound is off.
 */
#include "game/core/audio/SceneMusic.h"

#include "engine/json/FieldTable.h"
#include "game/core/audio/AudioManager.h"

namespace velmora {

void SceneMusic::Fields(engine::FieldTable<SceneMusic>& t) { t.Add("audioKey", &SceneMusic::audioKey); }

engine::Routine SceneMusic::PlayWhenReady() {
    co_await engine::Wait::Until([] { return AudioManager::IsManagerActive() && AudioManager::Instance()->IsReady(); });
    // An empty key leaves the current track as it is.
    if (!audioKey.empty()) AudioManager::Instance()->PlayBackgroundMusic(audioKey);
}

}  // namespace velmora
