#pragma once
// Plays a clip at a volume, once or looping. Set the fields before it wakes, or use the setters while it
// plays. Disabling or destroying the source stops it.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

#include <memory>

namespace engine {

template <class T> class FieldTable;

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;      // 0..1
    bool loop = false;
    bool playOnAwake = false;

    void Play();
    void Stop();
    bool isPlaying() const;
    float time() const;    // seconds into the clip while playing, else 0
    void SetClip(std::shared_ptr<AudioClip> newClip);  // stops what was playing
    void SetVolume(float value);
    void SetLoop(bool value) { loop = value; }
    void PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale = 1);  // not tracked, not stopped

    static void Fields(FieldTable<AudioSource>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    VoiceId voice = 0;
    uint32_t voiceGeneration = 0;  // the mixer the voice belongs to
};

}  // namespace engine
