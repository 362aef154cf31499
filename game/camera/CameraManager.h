#pragma once
// Hands out the current scene's main camera, looked up again whenever the remembered one is gone (after a
// scene load).
#include "engine/core/Ref.h"
#include "game/core/SingletonComponent.h"

namespace engine {
class Camera;
}

namespace velmora {

class CameraManager : public SingletonComponent<CameraManager> {
public:
    engine::Ref<engine::Camera> mainCamera;

    // Null while the scene has no camera.
    engine::Camera* MainCamera();

    void Start() override { SetManagerReady(); }
};

}  // namespace velmora
