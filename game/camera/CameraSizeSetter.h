#pragma once
// Lets the settings' test values "CameraSize" and "CameraPosX" change the view's size and horizontal
// offset when the camera is created.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class CameraSizeSetter : public engine::Component {
public:
    engine::Ref<engine::Camera> cam;  // none: the camera on this object

    static void Fields(engine::FieldTable<CameraSizeSetter>& t);

    void Awake() override;
};

}  // namespace velmora
