/*
 * Lets a component play one tracked voice on the current mixer. The voice id is kept with the
 * mixer generation it came from, and both must match before the voice is used.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/Math.h"

namespace engine {

void AudioSource::Play() {
    // Ends the previous voice first, since its id is about to be overwritten.
    Stop();
    if (!clip) return;
    AudioModule& audio = AudioModule::Get();
    voice = audio.mixer().Play(clip, Mathf::Clamp01(volume), loop);
    voiceGeneration = audio.mixerGeneration();
}

void AudioSource::Stop() {
    if (!voice) return;
    AudioModule& audio = AudioModule::Get();
    // After a mixer change the same number could name another source's voice, so the id is just
    // forgotten.
    if (voiceGeneration == audio.mixerGeneration()) audio.mixer().Stop(voice);
    voice = 0;
}

bool AudioSource::isPlaying() const {
    if (!voice) return false;
    AudioModule& audio = AudioModule::Get();
    return voiceGeneration == audio.mixerGeneration() && audio.mixer().IsPlaying(voice);
}

float AudioSource::time() const { return isPlaying() ? float(AudioModule::Get().mixer().Position(voice)) : 0; }

void AudioSource::SetClip(std::shared_ptr<AudioClip> newClip) {
    Stop();
    clip = std::move(newClip);
}

void AudioSource::SetVolume(float value) {
    volume = Mathf::Clamp01(value);
    if (isPlaying()) AudioModule::Get().mixer().SetVolume(voice, volume);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
    // The voice id is dropped, so Stop cannot reach this sound. Volume 0.8 with scale 2 gives 1.6,
    // clamped to 1.
    if (shot) AudioModule::Get().mixer().Play(shot, Mathf::Clamp01(volume * volumeScale), false);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
