/*
 * Registers the camera components with the engine under text names. The names are separate
 * literals, so renaming a class leaves its registered name as it was.
 */
#include "game/camera/CameraComponents.h"

#include "engine/assets/ComponentTypes.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CameraSizeSetter.h"
#include "game/camera/FollowTarget.h"
#include "game/camera/FollowTransform.h"

namespace velmora {

void RegisterCameraComponents() {
    engine::ComponentTypes::Register<CameraManager>("CameraManager");
    engine::ComponentTypes::Register<FollowTarget>("FollowTarget");
    engine::ComponentTypes::Register<CameraSizeSetter>("CameraSizeSetter");
    engine::ComponentTypes::Register<FollowTransform>("FollowTransform");
}

}  // namespace velmora
