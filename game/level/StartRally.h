#pragma once
// Turns the game manager's selection into a drive when the game scene is made: the start is logged, the
// selected car is made at the map's start position and handed its record, the background follows it,
// randomness is seeded, the play is counted, the weather and the level's targets are applied and a
// struggling player gets help. RestartRally puts every moving part back for another attempt in the same
// scene.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/logging/LogValue.h"
#include "game/core/settings/CarInfo.h"
#include "game/level/DifficultySegment.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class CarController;
class DriveRecorder;
class RagdollGenerator;
class FollowTarget;
class GameTargetController;
class LevelBackgroundController;
class LevelStarPanelController;
class LineDrawController;
class WeatherController;

class StartRally : public engine::Component {
public:
    DifficultySegment difficultySegment = DifficultySegment::VeryHard;
    CarInfo carInfo;
    std::vector<engine::Vector3> startPositions;  // one per map, in the maps' value order
    engine::Ref<CarController> carController;
    engine::Ref<RagdollGenerator> ragdollGenerator;  // the driver in the created car; none: a car without one
    engine::Ref<LineDrawController> lineDrawController;  // none: the object tagged "LineDrawController"
    engine::Ref<engine::GameObject> gameOverPopUp;
    engine::Ref<GameTargetController> targetController;
    engine::Ref<LevelStarPanelController> levelStarPanel;
    engine::Ref<WeatherController> weatherController;
    engine::Ref<LevelBackgroundController> levelBackground;
    engine::Ref<FollowTarget> cameraFollow;
    LogParameters logDict;
    std::optional<DifficultySegment> appliedSegment;  // the level's help set for this attempt, if any

    static void Fields(engine::FieldTable<StartRally>& t);

    void Awake() override;
    void Start() override;

    void RestartRally();
    void RefreshDifficultyForPlayerSegment();
    void DecreaseFuelConsumption(int amount);
    void DecreaseRockDifficulty(int amount);
    void LogLevelStart();
    static std::string LevelStartEventName();

private:
    void CreateCar(const CarInfo& car);
    void ApplyMapGravity() const;
    void IncreasePlayCount() const;
    void ResetPickups() const;
    void ResumeDriving();
    const CarInfo* CarToDrive() const;
    void ApplySegment(DifficultySegment segment);
    void BeginRecording();
    LineDrawController* Lines();
    engine::Routine EaseFuelOnceTheCarHasItsTank(int amount);
    engine::RoutineHandle pendingFuelEasing;
    engine::Ref<DriveRecorder> recorder;
};

}  // namespace velmora
