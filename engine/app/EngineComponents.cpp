#include "engine/app/EngineComponents.h"

#include "engine/audio/AudioModule.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"

namespace engine {

void RegisterEngineComponents() {
    RegisterRenderTypes();
    RegisterAudioTypes();
    RegisterUiTypes();
}

}  // namespace engine
