#pragma once
// Turns the finger (or the mouse) into road: each stroke becomes a "Line" object with a tiled line
// renderer and a child "Collider" edge collider on the road layer. Long strokes are cut into pieces, at
// most nine older lines stay, a star trails the finger, blockers and a spent budget refuse drawing, and
// two fingers wipe everything. One per game scene, tagged "LineDrawController".
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/drawing/LineCommandInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class EdgeCollider2D;
class GameObject;
class LineRenderer;
class Material;
struct PhysicsMaterial2D;
struct Touch;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class DrawLimitController;

class LineDrawController : public engine::Component {
public:
    static constexpr int MAX_LINE_COUNT = 10;
    static constexpr int MAX_LINE_POINT_COUNT = 150;
    // Every stroke starts this far behind and below where the finger touched.
    static constexpr float FIRST_POINT_OFFSET_X = -0.75f;
    static constexpr float FIRST_POINT_OFFSET_Y = -0.25f;
    static constexpr float LINE_Z = -3;  // in front of the terrain
    // A drive's recording stops here (some twenty minutes of drawing): memory and a kept run stay bounded.
    static constexpr size_t MAX_RECORDED_COMMANDS = 60000;

    std::vector<engine::Ref<engine::GameObject>> drawBlockerList;
    engine::Ref<DrawLimitController> drawLimitController;  // found on first use
    bool isMockup = false;  // a demonstration screen: no stars, no colliders, and its lines go with it
    bool isEnabled = true;
    bool isDrawLimitReached = false;
    std::vector<std::shared_ptr<engine::Material>> roadMaterials;  // by MapType value
    float width = 0.5f;
    std::shared_ptr<engine::PhysicsMaterial2D> roadPhysicsMaterial;
    float totalDrawDistance = 0;
    engine::Vector3 mousePos;
    bool isMousePressed = false;
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::EdgeCollider2D> activeCollider;
    std::vector<engine::Ref<engine::GameObject>> lineList;  // oldest first
    std::vector<engine::Vector3> pointLineRendererList;
    std::vector<engine::Vector2> pointLineColliderList;
    bool isTweenActive = false;
    bool isBlocked = false;
    double lastParticleTime = -1;  // real seconds
    std::vector<LineCommandInfo> lineCommandList;  // every command of the drive so far
    bool isTutorialMode = false;
    uint32_t driveStep = 0;  // fixed physics steps since the drive was set up
    bool isRecordingCut = false;  // the drive drew more than a recording holds: it cannot be replayed

    static void Fields(engine::FieldTable<LineDrawController>& t);
    // The scene's controller: the one on the object tagged "LineDrawController", or null.
    static LineDrawController* Find();

    void ResetLineDrawController();
    void ClearAllLines(const std::string& callerId);
    void AddReviveLineToPosition(engine::Vector3 revivePoint);
    void SetDrawBlockerVisible(engine::GameObject* blocker);
    void SetDrawBlockerInvisible(engine::GameObject* blocker);
    void SetAsTutorialMode();
    DrawLimitController* GetDrawLimitController();

    // The stroke's steps, public for scripted drawing and tests.
    void BeginLine();
    void DrawingLine(engine::Vector3 position, bool convertToWorldPos);
    void EndLine();

    // Draws these commands, each at its step, in place of the finger until the drive is set up again.
    void PlayCommands(std::vector<LineCommandInfo> commands);
    bool IsPlayingBack() const { return isPlayingBack; }

    void Update() override;
    void FixedUpdate() override { ++driveStep; }
    void OnDestroy() override;

private:
    bool CheckBlockers();
    bool IsOverBlocker(engine::Vector2 screen) const;
    void HandleTouch(const engine::Touch& touch);
    void HandleMouse();
    void SplitLine();
    void ContinueFromLastPoint();
    void ApplyLineCountCap();
    engine::GameObject* CreateLineObject();
    void UpdateCollider();
    void SpawnStar(engine::Vector3 point);
    void ShowDrawLimitHint();
    void ShowMultipleDrawHintOnce();
    void StartHintTimer();
    engine::Routine HintTimer();
    engine::Routine ReturnStarLater(engine::Ref<engine::GameObject> star);
    std::shared_ptr<engine::Material> CurrentRoadMaterial() const;
    engine::Camera* MainCamera() const;
    int PointCount() const { return int(pointLineRendererList.size()); }
    void Record(LineCommandType command, engine::Vector3 position);
    void PlayDueCommands();
    void ForgetCommands();

    engine::RoutineHandle hintTimer;
    double driveStartTime = 0;
    std::vector<LineCommandInfo> playback;
    size_t playbackNext = 0;
    bool isPlayingBack = false;
    bool isApplyingCommand = false;  // a played command is listed as it stands, not recorded again
};

}  // namespace velmora
