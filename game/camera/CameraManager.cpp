/*
 * Remembers the engine's main camera while it lives; a null answer is looked up again next call.
 */
#include "game/camera/CameraManager.h"

#include "engine/render/Camera.h"

namespace velmora {

engine::Camera* CameraManager::MainCamera() {
    if (engine::Camera* remembered = mainCamera.Get()) return remembered;
    engine::Camera* found = engine::Camera::main();
    mainCamera = found;
    return found;
}

}  // namespace velmora
