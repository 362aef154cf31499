/*
 * Keeps the current mixer and master volume and passes frame time on to the mixer. There is a
 * mixer at all times, a silent one if need be, so callers need no null check.
 */
#include "engine/audio/AudioModule.h"

#include "engine/audio/SilentMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace engine {

AudioModule::AudioModule() : mixer_(std::make_shared<SilentMixer>()) {}

AudioModule& AudioModule::Get() { return Engine::Current().GetOrAddModule<AudioModule>(); }

void AudioModule::SetMixer(std::shared_ptr<AudioMixer> mixer) {
    mixer_ = mixer ? std::move(mixer) : std::make_shared<SilentMixer>();
    mixer_->SetMasterVolume(master);
    // Voice ids belong to one mixer; the new number tells sources that theirs are out of date.
    ++generation;
}

void AudioModule::SetMasterVolume(float volume) {
    master = Mathf::Clamp01(volume);
    mixer_->SetMasterVolume(master);
}

void AudioModule::BeginFrame() { mixer_->Advance(Time::unscaledDeltaTime()); }

}  // namespace engine
