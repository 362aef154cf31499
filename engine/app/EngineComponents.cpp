/*
 * Calls each engine library's own registration function; this must happen before documents are
 * read, because DocumentReader rejects unregistered component types.
 */
#include "engine/app/EngineComponents.h"

#include "engine/audio/AudioModule.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"

namespace engine {

void RegisterEngineComponents() {
    RegisterPhysicsTypes();
    RegisterRenderTypes();
    RegisterAudioTypes();
    RegisterUiTypes();
}

}  // namespace engine
