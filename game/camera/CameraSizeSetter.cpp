/*
 * Applies two test values from the settings to a camera, once, in Awake. The size decides: without
 * a positive one nothing changes, so an offset on its own has no effect.
 */
#include "game/camera/CameraSizeSetter.h"

#include "engine/core/Transform.h"
#include "engine/json/FieldTable.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/core/settings/Constants.h"

namespace velmora {

void CameraSizeSetter::Fields(engine::FieldTable<CameraSizeSetter>& t) { t.Add("cam", &CameraSizeSetter::cam); }

void CameraSizeSetter::Awake() {
    if (!GameManager::IsManagerActive()) return;
    const FirebaseSettings& settings = GameManager::Instance()->firebaseSettings;
    const ABTestParameter* sizeValue = settings.GetABTestParameter(Constants::ABTEST_PARAMETER_CAMERA_SIZE);
    if (!sizeValue) return;
    const ABTestParameter* offsetValue = settings.GetABTestParameter(Constants::ABTEST_PARAMETER_CAMERA_POSX);
    int offset = offsetValue ? offsetValue->GetValueInt().value_or(0) : 0;
    // A missing integer becomes 0, which the check below turns away; for the offset, 0 merely
    // means no shift.
    int size = sizeValue->GetValueInt().value_or(0);
    engine::Camera* camera = cam ? cam.Get() : GetComponent<engine::Camera>();
    if (size <= 0 || !camera) return;
    camera->orthographicSize = float(size);
    camera->transform().Translate({float(offset), 0, 0});
}

}  // namespace velmora
