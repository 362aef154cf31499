#pragma once
// Hands out the current scene's main camera.
#include "game/core/SingletonComponent.h"

namespace velmora {

class CameraManager : public SingletonComponent<CameraManager> {
public:
    void Start() override { SetManagerReady(); }
};

}  // namespace velmora
