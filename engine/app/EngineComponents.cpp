#include "engine/app/EngineComponents.h"

#include "engine/audio/AudioModule.h"
#include "engine/render/RenderModule.h"

namespace engine {

void RegisterEngineComponents() {
    RegisterRenderTypes();
    RegisterAudioTypes();
}

}  // namespace engine
