// Serialised fields of the audio components and their registration for documents.
#include "engine/assets/ComponentTypes.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void AudioSource::Fields(FieldTable<AudioSource>& t) {
    t.Add("clip", &AudioSource::clip).Add("volume", &AudioSource::volume).Add("loop", &AudioSource::loop)
        .Add("playOnAwake", &AudioSource::playOnAwake);
}

void RegisterAudioTypes() { ComponentTypes::Register<AudioSource>("AudioSource"); }

}  // namespace engine
