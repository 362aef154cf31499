#include "game/camera/ScreenEffects.h"

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"

#include <string>

namespace velmora {

engine::GameObject* AddParticle(std::string_view name, engine::Vector3 offset) {
    engine::Camera* camera = CameraManager::Instance()->MainCamera();
    if (!camera) return nullptr;
    engine::Transform& view = camera->transform();
    engine::GameObject* effect = engine::Instantiate("Prefabs/Particles/" + std::string(name), &view);
    if (!effect) return nullptr;
    // In the camera's plane of x and y, at the depth of the world it looks at.
    effect->transform().SetLocalPosition({offset.x, offset.y, offset.z - view.position().z});
    return effect;
}

}  // namespace velmora
