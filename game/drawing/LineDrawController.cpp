/*
 * Turns the finger or the mouse into stroke calls, or hands the frame to a recorded drive when one
 * is playing. Live input passes the UI test, then the blockers, and only then reaches the touch or
 * mouse handler, which opens, extends or closes the stroke through BeginLine, DrawingLine and
 * EndLine. The handlers share isMousePressed and the stroke's point lists, and the blocker and
 * draw limit hints share isTweenActive and one timer. ResetLineDrawController empties the lines,
 * the drawn distance and the recorded commands for a new drive.
 */
#include "game/drawing/LineDrawController.h"

#include "engine/assets/AssetFields.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/core/GameManager.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/drawing/DrawLimitController.h"
#include "game/drawing/HintMessage.h"
#include "game/camera/CameraManager.h"

#include <algorithm>
#include <optional>

namespace velmora {

void LineDrawController::Fields(engine::FieldTable<LineDrawController>& t) {
    t.Add("isMockup", &LineDrawController::isMockup)
        .Add("isEnabled", &LineDrawController::isEnabled)
        .Add("roadMaterials", &LineDrawController::roadMaterials)
        .Add("width", &LineDrawController::width)
        .Add("roadPhysicsMaterial", &LineDrawController::roadPhysicsMaterial);
}

LineDrawController* LineDrawController::Find() {
    engine::GameObject* holder = engine::Engine::Current().FindWithTag(VelmoraConstants::TAG_LINE_DRAW_CONTROLLER);
    return holder ? holder->GetComponent<LineDrawController>() : nullptr;
}

void LineDrawController::Update() {
    if (isPlayingBack) return PlayDueCommands();
    if (!isEnabled) return;
    // Lines can be destroyed from outside, as LineRemover does, so dead references are dropped
    // before the two-finger test below asks whether any line is left.
    std::erase_if(lineList, [](const engine::Ref<engine::GameObject>& line) { return !line; });
    int touchCount = engine::Input::touchCount();
    int pointer = touchCount > 0 ? engine::Input::GetTouch(0).fingerId : -1;
    if (engine::Input::IsPointerOverUi(pointer)) {
        // The stroke ends where the pointer meets the UI. Once off it, a held finger opens a new
        // stroke, while the mouse needs a new press.
        EndLine();
        return;
    }
    if (CheckBlockers()) return;
    if (touchCount == 2 && !lineList.empty()) ClearAllLines("MultiTouch");
    if (touchCount > 0) HandleTouch(engine::Input::GetTouch(0));
    else HandleMouse();
}

// The press (first touch, else the held mouse) over any listed blocker's box refuses drawing this frame.
bool LineDrawController::CheckBlockers() {
    isBlocked = false;
    if (drawBlockerList.empty()) return false;
    std::optional<engine::Vector2> screen;
    if (engine::Input::touchCount() > 0) screen = engine::Input::GetTouch(0).position;
    else if (engine::Input::GetMouseButton(0)) screen = engine::Input::mousePosition();
    isBlocked = screen && IsOverBlocker(*screen);
    if (!isBlocked) return false;
    // The check runs on each frame of the press, so this flag keeps the hint from being shown
    // again until the timer clears it.
    if (!isTweenActive) {
        isTweenActive = true;
        ShowHintMessage("ui.tween.drawblocker");
        StartHintTimer();
    }
    EndLine();
    return true;
}

bool LineDrawController::IsOverBlocker(engine::Vector2 screen) const {
    engine::Camera* camera = MainCamera();
    if (!camera) return false;
    float cameraZ = camera->transform().position().z;
    for (const engine::Ref<engine::GameObject>& blocker : drawBlockerList) {
        engine::BoxCollider2D* box = blocker ? blocker->GetComponent<engine::BoxCollider2D>() : nullptr;
        if (!box) continue;
        // At the blocker's own depth.
        float depth = blocker->transform().position().z - cameraZ;
        // A camera at z -10 and a blocker at z 0 give a depth of 10, so blockers at different
        // depths are each tested at their own world point.
        engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
        if (box->bounds().Contains({world.x, world.y})) return true;
    }
    return false;
}

void LineDrawController::HandleTouch(const engine::Touch& touch) {
    using engine::TouchPhase;
    switch (touch.phase) {
        case TouchPhase::Began:
            if (isDrawLimitReached) ShowDrawLimitHint();
            else BeginLine();
            return;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // With the budget spent the stroke opens but stays empty.
            if (!isMousePressed) BeginLine();
            // The count is tested before a point is added: at 150 points one more goes in, and at
            // 151 the next frame splits. The splitting frame takes no new finger position.
            if (PointCount() > MAX_LINE_POINT_COUNT) SplitLine();
            else if (isDrawLimitReached) ShowDrawLimitHint();
            else DrawingLine({touch.position.x, touch.position.y, 0}, true);
            return;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            EndLine();
            return;
    }
}

void LineDrawController::HandleMouse() {
    if (engine::Input::GetMouseButtonDown(0)) {
        if (isDrawLimitReached) return ShowDrawLimitHint();
        BeginLine();
    }
    // A press and release within one frame opens and closes the line here, before any point is
    // sampled.
    if (engine::Input::GetMouseButtonUp(0)) EndLine();
    if (!isMousePressed) return;
    if (PointCount() <= MAX_LINE_POINT_COUNT) {
        engine::Vector2 mouse = engine::Input::mousePosition();
        return DrawingLine({mouse.x, mouse.y, 0}, true);
    }
    // EndLine hands the length to the draw limit controller first; only then is the limit read, to
    // decide whether a new piece may follow.
    EndLine();
    if (isDrawLimitReached) return ShowDrawLimitHint();
    ContinueFromLastPoint();
}

void LineDrawController::OnDestroy() {
    if (!isMockup) return;  // a scene's own lines go with the scene
    for (const engine::Ref<engine::GameObject>& line : lineList)
        if (line) engine::Destroy(line.Get());
}

void LineDrawController::ClearAllLines(const std::string& callerId) {
    engine::Log::Debug("LineDrawController :: ClearAllLines :: {}", callerId);
    // Recorded ahead of EndLine, so an open stroke leaves Clear and then End in the list. On
    // playback the Clear already closes the stroke, and the End after it finds nothing to do.
    Record(LineCommandType::Clear, mousePos);
    EndLine();
    for (const engine::Ref<engine::GameObject>& line : lineList)
        if (line) engine::Destroy(line.Get());
    lineList.clear();
}

// Drops the open stroke without EndLine, so its length is not passed to the draw limit controller
// and no End is recorded. isDrawLimitReached and the blocker list stay as they are.
void LineDrawController::ResetLineDrawController() {
    activeCollider.Reset();
    isMousePressed = false;
    isTweenActive = false;
    isBlocked = false;
    // A timer left running would clear isTweenActive in the middle of a later hint.
    StopRoutine(hintTimer);
    totalDrawDistance = 0;
    for (const engine::Ref<engine::GameObject>& line : lineList)
        if (line) engine::DestroyImmediate(line.Get());
    lineList.clear();
    isTutorialMode = false;
    ForgetCommands();
}

void LineDrawController::AddReviveLineToPosition(engine::Vector3 revivePoint) {
    engine::GameObject* line = engine::Instantiate(VelmoraPrefabConstants::PREFAB_REVIVE_LINE);
    if (!line) return;
    line->transform().SetPosition({revivePoint.x, revivePoint.y - 2.5f, revivePoint.z});
    // Listed like a drawn line, so it counts towards the line cap and goes with the next wipe, but
    // no command is recorded for it.
    lineList.emplace_back(line);
    if (auto material = CurrentRoadMaterial())
        if (auto* renderer = line->GetComponentInChildren<engine::LineRenderer>()) renderer->material = material;
}

void LineDrawController::SetDrawBlockerVisible(engine::GameObject* blocker) {
    if (!blocker) return;
    std::erase_if(drawBlockerList, [](const engine::Ref<engine::GameObject>& b) { return !b; });
    if (std::find(drawBlockerList.begin(), drawBlockerList.end(), blocker) == drawBlockerList.end())
        drawBlockerList.emplace_back(blocker);
}

void LineDrawController::SetDrawBlockerInvisible(engine::GameObject* blocker) {
    std::erase_if(drawBlockerList,
                  [&](const engine::Ref<engine::GameObject>& b) { return !b || b.Get() == blocker; });
}

void LineDrawController::SetAsTutorialMode() {
    isTutorialMode = true;
    lineCommandList.clear();
}

DrawLimitController* LineDrawController::GetDrawLimitController() {
    if (!drawLimitController) drawLimitController = engine::Engine::Current().FindObjectOfType<DrawLimitController>();
    return drawLimitController.Get();
}

engine::Camera* LineDrawController::MainCamera() const { return CameraManager::Instance()->MainCamera(); }

std::shared_ptr<engine::Material> LineDrawController::CurrentRoadMaterial() const {
    if (roadMaterials.empty()) return nullptr;
    size_t map = GameManager::IsManagerActive() ? size_t(GameManager::Instance()->mapType) : size_t(MapType::Endless);
    // The index is clamped: with three materials, a map value of 5 takes index 2. The empty check
    // above is needed, since size() - 1 would wrap around.
    return roadMaterials[std::min(map, roadMaterials.size() - 1)];
}

void LineDrawController::ShowDrawLimitHint() {
    if (isTweenActive) return;
    isTweenActive = true;
    ShowHintMessage("ui.tween.drawlimitreached");
    StartHintTimer();
}

// Only the first split ever tells the player that a long stroke goes on as a new line.
void LineDrawController::ShowMultipleDrawHintOnce() {
    std::shared_ptr<CommonData> common =
        DataManager::IsManagerActive() ? DataManager::Instance()->GetData<CommonData>() : nullptr;
    // Without CommonData there is no flag to read or set, so the hint shows at each split.
    if (common && common->isMaxLineTweenShowed) return;
    ShowHintMessage("ui.tween.multipledraw");
    if (common) common->isMaxLineTweenShowed = true;
}

void LineDrawController::StartHintTimer() {
    StopRoutine(hintTimer);
    hintTimer = StartRoutine(HintTimer());
}

engine::Routine LineDrawController::HintTimer() {
    co_await engine::Wait::Seconds(5);
    isTweenActive = false;
    hintTimer = {};
}

}  // namespace velmora
