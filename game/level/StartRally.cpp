/*
 * Builds a drive from the selected map, level and car, and sets the same scene up again for each
 * further attempt. Awake creates the car and applies the rules of the drive, Start clears the
 * drawn lines and begins recording, and RestartRally repeats these stages on the objects already
 * there. A watched replay takes the place of the player's own car choice and progress. Help for
 * the player runs from RefreshDifficultyForPlayerSegment through ApplySegment to the fuel use, the
 * rocks and the targets.
 */
#include "game/level/StartRally.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/json/EnumNames.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/pool/Pool.h"
#include "engine/pool/Pools.h"
#include "engine/render/ParallaxLayer.h"
#include "game/core/DriveSeed.h"
#include "game/core/GameManager.h"
#include "game/core/data/LevelData.h"
#include "game/core/logging/LogManager.h"
#include "game/core/settings/FirebaseSettings.h"
#include "game/core/settings/LevelInfo.h"
#include "game/level/LevelManager.h"
#include "game/level/ScoreManager.h"
#include "game/garage/CarManager.h"
#include "game/garage/RagdollGenerator.h"
#include "game/drawing/LineDrawController.h"
#include "game/economy/InventoryManager.h"
#include "game/level/DriveHooks.h"
#include "game/level/DriveRecorder.h"
#include "game/level/ReplayManager.h"
#include "game/level/GameTargetController.h"
#include "game/level/InventoryItemController.h"
#include "game/level/LevelBackgroundController.h"
#include "game/level/LevelStarPanelController.h"
#include "game/level/WeatherController.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarFuelController.h"
#include "game/camera/FollowTarget.h"
#include "game/core/logging/VelmoraLogConstants.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace velmora {
namespace {

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    // The search goes on after the inserted text, so a replacement that contains the searched text
    // is not replaced again. The searched text must not be empty, or the loop would not end.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// Says where the selection came from, so the record to fix can be found.
void ReportNoSelectedCar() {
    if (!CarManager::IsManagerActive()) return engine::Log::Error("StartRally: there is no selected car to drive (no car manager)");
    engine::Log::Error("StartRally: there is no selected car to drive: the selected car Id {} has no usable record in "
                       "the settings ({} /CarInfoList)",
                       CarManager::Instance()->activeCarInfo.activeCarId, FirebaseSettings::RESOURCE_PATH);
}

GameManager* Game() { return GameManager::IsManagerActive() ? GameManager::Instance() : nullptr; }

const LevelInfo* SelectedLevel() {
    GameManager* game = Game();
    return game ? game->selectedLevel : nullptr;
}

MapType SelectedMap() {
    GameManager* game = Game();
    // Without a game manager the drive counts as Endless, the same fallback LevelStartEventName
    // uses.
    return game ? game->mapType : MapType::Endless;
}

// The help for a level not yet completed, by its finished attempts so far.
struct SegmentHelp {
    DifficultySegment segment;
    const char* eventName;
    int fuel, rocks;
};

constexpr SegmentHelp kHelps[] = {{DifficultySegment::Easy, "SegmentDifficulty_Easy", 5, 3},
                                  {DifficultySegment::Medium, "SegmentDifficulty_Medium", 4, 2},
                                  {DifficultySegment::Hard, "SegmentDifficulty_Hard", 2, 1}};

std::optional<SegmentHelp> HelpFor(int playCount) {
    // Tested from the highest count down: 9 or more is Easy, 6 to 8 Medium, 3 to 5 Hard, and fewer
    // than 3 gets no help.
    if (playCount > 8) return kHelps[0];
    if (playCount >= 6) return kHelps[1];
    if (playCount >= 3) return kHelps[2];
    return std::nullopt;
}

std::optional<SegmentHelp> HelpOf(DifficultySegment segment) {
    for (const SegmentHelp& help : kHelps)
        if (help.segment == segment) return help;
    // A segment outside the table, such as VeryHard, carries no help.
    return std::nullopt;
}

// The replay being watched, if any: its drive is set up as the recorded one was.
const DriveReplay* Watched() {
    ReplayManager* replays = ReplayManager::IsManagerActive() ? ReplayManager::Instance() : nullptr;
    // The pointer leads into what the replay manager holds, so use it at once and don't keep it
    // past the end of watching.
    return replays && replays->watching ? &*replays->watching : nullptr;
}

}  // namespace

void StartRally::Fields(engine::FieldTable<StartRally>& t) {
    // carController and ragdollGenerator are not listed, since CreateCar fills them in.
    t.Add("startPositions", &StartRally::startPositions)
        .Add("lineDrawController", &StartRally::lineDrawController)
        .Add("gameOverPopUp", &StartRally::gameOverPopUp)
        .Add("targetController", &StartRally::targetController)
        .Add("levelStarPanel", &StartRally::levelStarPanel)
        .Add("weatherController", &StartRally::weatherController)
        .Add("levelBackground", &StartRally::levelBackground)
        .Add("cameraFollow", &StartRally::cameraFollow);
}

void StartRally::Awake() {
    LogLevelStart();
    const CarInfo* selected = CarToDrive();
    // Without a car the set-up ends here: no gravity, seed, play count or targets, only the start
    // already logged.
    if (!selected) return ReportNoSelectedCar();
    // Copied, because restarts and the fuel easing read the record long after the car manager's
    // selection may have changed.
    carInfo = *selected;
    ApplyMapGravity();
    CreateCar(carInfo);
    // Seeded before the weather and the targets, so any random choice they make belongs to this
    // attempt's seed.
    DriveSeed::Start();
    IncreasePlayCount();
    if (GameManager* game = Game()) game->ClearUsedBoosters();
    if (WeatherController* weather = weatherController.Get()) weather->PrepareWeather();
    if (GameTargetController* targets = targetController.Get()) targets->SetLevel();
    // Comes after SetLevel, as it puts the segment's parameters on targets that must already be
    // those of this level.
    RefreshDifficultyForPlayerSegment();
}

void StartRally::Start() {
    if (LineDrawController* lines = Lines()) lines->ResetLineDrawController();
    BeginRecording();
}

// A watched replay drives its own car; otherwise the player's selection.
const CarInfo* StartRally::CarToDrive() const {
    if (!CarManager::IsManagerActive()) return nullptr;
    if (const DriveReplay* replay = Watched()) return CarManager::Instance()->GetCar(replay->carId);
    return CarManager::Instance()->GetSelectedCar();
}

void StartRally::BeginRecording() {
    // One recorder serves every attempt; it gets its link to this object before the first
    // BeginAttempt.
    if (!recorder) {
        recorder = gameObject()->AddComponent<DriveRecorder>();
        recorder->rally = this;
    }
    recorder->BeginAttempt();
}

// Mars is felt at Mars gravity whoever started the drive.
void StartRally::ApplyMapGravity() const {
    GameManager* game = Game();
    const MapInfo* map = game ? game->firebaseSettings.GetMapInfo(game->mapType) : nullptr;
    // The map holds gravity as a positive size and the sign turns it downwards: 4 becomes (0, -4).
    // A missing map or a value of 0 or less leaves the world's gravity as it is.
    if (map && map->gravity > 0) engine::PhysicsWorld::Get().SetGravity({0, -map->gravity});
}

void StartRally::CreateCar(const CarInfo& car) {
    engine::GameObject* made = engine::Instantiate("Prefabs/Cars/" + car.PrefabName);
    if (!made)
        return engine::Log::Error("StartRally: the car record Id {} '{}' of the settings ({} /CarInfoList) names the "
                                  "template 'Prefabs/Cars/{}', which could not be loaded",
                                  car.Id, car.Name, FirebaseSettings::RESOURCE_PATH, car.PrefabName);
    MapType map = SelectedMap();
    // The map's enum value is the index into the list. With too few positions the error is logged
    // and the car stays where its template put it.
    if (size_t(map) < startPositions.size()) made->transform().SetPosition(startPositions[size_t(map)]);
    else engine::Log::Error("StartRally: no start position for the map {}", int(map));
    carController = made->GetComponent<CarController>();
    ragdollGenerator = made->GetComponentInChildren<RagdollGenerator>(true);
    if (CarController* controller = carController.Get()) controller->carInfo = car;
    else engine::Log::Error("StartRally: the template 'Prefabs/Cars/{}' has no CarController", car.PrefabName);
    // The car is made at run time, so the parallax layers and the camera can only be pointed at it
    // now.
    for (engine::ParallaxLayer* layer : engine::Engine::Current().FindObjectsOfType<engine::ParallaxLayer>())
        layer->SetTarget(made);
    if (FollowTarget* follow = cameraFollow.Get()) follow->target = made;
}

void StartRally::IncreasePlayCount() const {
    // Counted on the map even when a level is driven; the score manager itself ignores the call
    // while spectating.
    if (ScoreManager::IsManagerActive()) ScoreManager::Instance()->IncreasePlayCount(SelectedMap());
}

void StartRally::RestartRally() {
    DriveSeed::Start();  // every attempt from a seed of its own, so each one can be replayed
    IncreasePlayCount();
    if (engine::GameObject* popUp = gameOverPopUp.Get()) popUp->SetActive(false);
    if (LineDrawController* lines = Lines()) lines->ResetLineDrawController();
    // Follows the new seed and the cleared lines, so the attempt is not recorded on the leftovers
    // of the last one.
    BeginRecording();
    if (InventoryManager::IsManagerActive())
        InventoryManager::Instance()->FullInventoryItem(InventoryItemType::Fuel, carInfo.FuelCapacity);
    if (CarController* car = carController.Get()) car->ResetCar();
    for (IDistanceReadout* readout : FindAllImplementing<IDistanceReadout>(true)) readout->ResetDistance();
    for (IObstacleGenerator* obstacles : FindAllImplementing<IObstacleGenerator>()) obstacles->ResetObstacleGenerator();
    for (IRockGenerator* rocks : FindAllImplementing<IRockGenerator>()) rocks->DestroyAllRocks();
    for (IBrickGenerator* bricks : FindAllImplementing<IBrickGenerator>()) bricks->DestroyAllBricks();
    // Has to run before the terrain restarts and the level is rebuilt, or pooled pickups they put
    // out would be sent back too.
    ResetPickups();
    for (ITerrainRestart* terrain : FindAllImplementing<ITerrainRestart>()) terrain->RestartTerrain();
    if (LevelBackgroundController* level = levelBackground.Get()) level->RebuildLevel();
    if (FollowTarget* follow = cameraFollow.Get()) follow->ResetPosition();
    // Left until the car, the terrain and the camera are back in place, so the car is not let go
    // into a half-reset scene.
    ResumeDriving();
    if (WeatherController* weather = weatherController.Get()) weather->PrepareWeather();
    if (GameTargetController* targets = targetController.Get()) targets->SetLevel();
    if (LevelStarPanelController* panel = levelStarPanel.Get()) panel->RefreshPanel();
    if (RagdollGenerator* driver = ragdollGenerator.Get()) driver->RegenerateCharacter();
    // As in Awake, this follows SetLevel so the segment's parameters land on the new targets.
    RefreshDifficultyForPlayerSegment();
    if (GameManager* game = Game()) game->ClearUsedBoosters();
    LogLevelStart();
}

// Pooled pickups go back to their pools; those of the level terrain come back with it.
void StartRally::ResetPickups() const {
    for (InventoryItemController* item : engine::Engine::Current().FindObjectsOfType<InventoryItemController>(true))
        if (item->GetComponent<engine::PoolMember>()) engine::Pools::Get().Despawn(item->gameObject());
}

// The ready-set-go ribbon holds the car a moment and then lets it go; a scene without one resumes at once.
void StartRally::ResumeDriving() {
    // With a ribbon the rest of this method is skipped, so enabling the lines, the time scale and
    // the car's physics is left to it.
    if (auto* ribbon = dynamic_cast<IResumeRibbon*>(FindComponentImplementing<IResumeRibbon>()))
        return ribbon->RestartResumeRibbon({});
    if (LineDrawController* lines = Lines()) {
        lines->isEnabled = true;
        lines->isDrawLimitReached = false;
    }
    // The last attempt may have ended with time slowed or stopped.
    engine::Time::SetTimeScale(1);
    if (CarController* car = carController.Get()) car->ResumeCarPhysics(true);
}

void StartRally::RefreshDifficultyForPlayerSegment() {
    // Cleared first, so each early return below leaves the attempt marked as having no segment
    // applied: a drive without a level, a level already completed, or a replay recorded without
    // one.
    appliedSegment.reset();
    const LevelInfo* level = SelectedLevel();
    if (!level || !LevelManager::IsManagerActive()) return;
    if (const DriveReplay* replay = Watched()) {  // the help the recorded attempt had, whatever the progress now
        // A negative number means the recorded attempt had no segment.
        if (replay->difficultySegment >= 0) ApplySegment(DifficultySegment(replay->difficultySegment));
        return;
    }
    const PlayerLevelScore& progress = LevelManager::Instance()->GetLevelScoreData(level->levelId);
    if (progress.IsSucceed()) return;
    logDict.clear();
    logDict.insert_or_assign("Level", std::to_string(level->levelId));
    std::optional<SegmentHelp> help = HelpFor(progress.playCount);
    if (help) LogManager::LogCustom(help->eventName, logDict);
    // With 7 attempts HelpFor gives Medium, so fuel 4 and rocks 2. Below 3 attempts the current
    // difficultySegment is passed on instead, VeryHard unless something has set it, and nothing is
    // logged.
    ApplySegment(help ? help->segment : difficultySegment);
}

void StartRally::ApplySegment(DifficultySegment segment) {
    if (std::optional<SegmentHelp> help = HelpOf(segment)) {
        difficultySegment = help->segment;
        DecreaseFuelConsumption(help->fuel);
        DecreaseRockDifficulty(help->rocks);
    }
    // Set with or without help from the table, because the targets get the segment's parameters
    // either way.
    appliedSegment = difficultySegment;
    if (GameTargetController* targets = targetController.Get()) targets->ApplyDifficultySegmentParameters(difficultySegment);
}

// At the first set-up the car has no fuel controller yet (it adds one when it starts): the easing waits
// for it, so the first drive after loading the scene is helped as much as a restarted one.
void StartRally::DecreaseFuelConsumption(int amount) {
    // Drops an easing still waiting from an earlier call, so only the latest amount is applied.
    StopRoutine(pendingFuelEasing);
    CarController* car = carController.Get();
    CarFuelController* fuel = car ? car->GetComponent<CarFuelController>() : nullptr;
    // Starts from the car record's own value, so a repeated call replaces the last amount instead
    // of adding to it.
    if (fuel) fuel->fuelConsumption = carInfo.FuelConsumption + amount;
    else if (car) pendingFuelEasing = StartRoutine(EaseFuelOnceTheCarHasItsTank(amount));
}

engine::Routine StartRally::EaseFuelOnceTheCarHasItsTank(int amount) {
    engine::Ref<CarController> car = carController;
    // The wait also ends when the car is gone, or the routine would hang on for a tank that can
    // never come. The lambda holds its own copy of the reference, so a change of carController
    // does not affect it.
    co_await engine::Wait::Until([car] { return !car || car->GetComponent<CarFuelController>() != nullptr; });
    // Must be cleared before the call below, which begins by stopping pendingFuelEasing and would
    // otherwise stop this very routine.
    pendingFuelEasing = {};
    if (car) DecreaseFuelConsumption(amount);
}

// The changes stay on the generators, so they add up over the restarts of one scene.
void StartRally::DecreaseRockDifficulty(int amount) {
    constexpr int kMaxCount = std::numeric_limits<int>::max();
    for (IRockGenerator* generator : FindAllImplementing<IRockGenerator>()) {
        // A copy is changed and handed back through SetRockSettings; editing it alone would have
        // no effect on the generator.
        RockSettings rocks = generator->GetRockSettings();
        rocks.frequency += float(amount);
        // With an amount of 3, counts of 2 to 5 and size 2, the minimum goes to 0 instead of -1,
        // the maximum to 2, and the size stops at 1 instead of 0.5.
        rocks.minRockCount = std::clamp(rocks.minRockCount - amount, 0, kMaxCount);
        // Bounded below by the minimum just lowered, so the range can never turn upside down; the
        // two lines must stay in this order.
        rocks.maxRockCount = std::clamp(rocks.maxRockCount - amount, rocks.minRockCount, kMaxCount);
        rocks.rockSize = std::max(1.0f, rocks.rockSize - 0.5f * float(amount));
        generator->SetRockSettings(rocks);
    }
}

LineDrawController* StartRally::Lines() {
    // Looked up on first need and tried again as long as the reference is empty. The result can
    // still be null, which is why callers test it.
    if (!lineDrawController) lineDrawController = LineDrawController::Find();
    return lineDrawController.Get();
}

std::string StartRally::LevelStartEventName() {
    const GameManager* manager = Game();
    std::string name;
    if (manager && manager->selectedLevel)
        name = VelmoraLogConstants::EVENT_LEVEL_PREFIX + std::to_string(manager->selectedLevel->levelId);
    else name = std::string(engine::EnumToName(manager ? manager->mapType : MapType::Endless).value_or(""));
    // Takes the level prefix out again, so level 12 ends up as the started prefix followed by 12,
    // while a map drive is followed by the map's name.
    ReplaceAll(name, VelmoraLogConstants::EVENT_LEVEL_PREFIX, "");
    return VelmoraLogConstants::EVENT_LEVEL_STARTED_PREFIX + name;
}

void StartRally::LogLevelStart() { LogManager::LogCustom(LevelStartEventName()); }

}  // namespace velmora
