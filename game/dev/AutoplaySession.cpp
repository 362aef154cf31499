/*
 * Plays one drive without a player and reports how it went. Run waits for start-up, applies the
 * replay or the chosen car, map and level, and loads the game scene; Drive then puts an Autoplayer
 * on the prepared car, unless a replay steers it, and watches frame by frame until the ending is
 * no longer "driving". The report is filled during that watch. A replay is judged against its
 * recorded result before the program quits, and a recording still open at quitting is written out
 * then.
 */
#include "game/dev/AutoplaySession.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/json/EnumNames.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/GameManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/ScoreData.h"
#include "game/core/logging/LogManager.h"
#include "game/startup/InitializeGame.h"
#include "game/garage/CarManager.h"
#include "game/level/LevelManager.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/dev/Autoplayer.h"
#include "game/drawing/LineDrawController.h"
#include "game/economy/InventoryManager.h"
#include "game/level/GameTargetController.h"
#include "game/drawing/ReplayFile.h"
#include "game/level/DriveRecorder.h"
#include "game/level/ReplayManager.h"
#include "game/core/data/CommonData.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarFlipController.h"

#include <fmt/format.h>

#include <cmath>

#include <limits>

namespace velmora {
namespace {

// Counts the analytics events a blade sends when it cuts the car.
class BladeHitCounter : public LoggerBase {
public:
    explicit BladeHitCounter(std::shared_ptr<int> hits) : LoggerBase("AutoplayBladeHits"), hits(std::move(hits)) {}
    // The comparison adds 1 for a matching event and 0 for others. The count is shared with the
    // session, which reads it when the level ends.
    void LogCustom(const std::string& eventName, const LogParameters&) override { *hits += eventName == "ShurikenCollected"; }

private:
    std::shared_ptr<int> hits;
};

// False as well while no InitializeGame exists yet, so it can be polled from the first frame.
bool StartUpDone() {
    auto* init = engine::Engine::Current().FindObjectOfType<InitializeGame>(true);
    return init && init->isReady;
}

CarController* PreparedCar() {
    engine::GameObject* tagged = engine::Engine::Current().FindWithTag(VelmoraConstants::TAG_CAR);
    auto* car = tagged ? tagged->GetComponent<CarController>() : nullptr;
    return car && car->IsPrepared() ? car : nullptr;
}

// The most frames Drive waits for the attempt's own record after it has seen an ending.
constexpr int kAccountFrames = 30;

}  // namespace

// Which lines appear depends on the run: map and best need a map name, while stars, time, drawn
// and blade hits need a level. Distance is cut and not rounded, so 1234.9 is shown as 1234.
std::string AutoplayReport::Summary() const {
    // A car whose pose went non-finite has no distance to report; converting it to int would be undefined.
    const std::string shown = std::isfinite(distance) ? fmt::format("{:.0f}", std::trunc(distance)) : "not a number";
    std::string text = level > 0 ? fmt::format("level: {}\n", level) : "";
    if (!map.empty()) text += fmt::format("map: {}\n", map);
    text += fmt::format("distance: {}\n", shown);
    if (!map.empty()) text += fmt::format("best: {}\n", int(best));
    text += fmt::format("coins: {}\nflips: {}\nfuel: {}\nending: {}\n", coins, flips, fuel, ending);
    if (level > 0) {
        if (!failReason.empty()) text += fmt::format("fail reason: {}\n", failReason);
        text += fmt::format("stars: {}\ntime: {:.2f}\ndrawn: {}\nblade hits: {}\n", stars, seconds, int(drawn), bladeHits);
    }
    return text;
}

AutoplaySession* AutoplaySession::Begin() {
    engine::GameObject* holder = engine::GameObject::Create("AutoplaySession");
    engine::DontDestroyOnLoad(holder);
    return holder->AddComponent<AutoplaySession>();
}

engine::Routine AutoplaySession::Run() {
    if (openGameScene) {
        co_await engine::Wait::Until(StartUpDone);
        // Comes before the scene load, so the record path and the finished tutorials are in place
        // when the drive starts.
        PrepareRecording();
        if (replay) {
            // The replay decides the level, overriding whatever was set before; 0 or less means an
            // endless map.
            level = replay->level;
            if (level > 0) co_await LevelManager::WaitForActivation();
            if (!ReplayManager::Instance()->Watch(*replay, false, /*spectate=*/false)) {
                replayVerdict = fmt::format("the catalogue has no level {}", level);
                co_return engine::Engine::Current().Quit();
            }
            if (replay->IsEndless()) report.map = std::string(engine::EnumToName(replay->map).value_or(""));
        } else {
            SelectNamedCar();
            SelectEndlessMap();
            if (level > 0) co_await LevelManager::WaitForActivation();
            // An unknown level ends the program here, whereas an unknown car or map is only logged
            // and the drive goes on with the stored choice.
            if (level > 0 && !SelectLevel()) co_return engine::Engine::Current().Quit();
        }
        if (!OpensDrive()) co_return;
        GameManager::LoadScene(VelmoraConstants::SCENE_GAME);
    }
    // With neither autoplay nor a replay the scene is loaded and the session watches nothing;
    // OnApplicationQuit can still save a recording.
    if (autoplay || replay) co_await Drive();
}

engine::Routine AutoplaySession::Drive() {
    // Cleared so that an attempt found later must come from this drive; the wait below,
    // JudgeReplay and OnApplicationQuit all rely on it.
    ReplayManager::Instance()->lastAttempt.reset();
    co_await engine::Wait::Until([] { return PreparedCar() != nullptr; });
    car = PreparedCar();
    if (!replay) engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>()->car = car;
    if (level > 0) {
        report.level = level;
        LogManager::AddLogger(std::make_shared<BladeHitCounter>(bladeHits));
        report.ending = "driving";
        // The car is looked up anew each frame, so the loop also stops if it is destroyed, and the
        // ending then stays "driving".
        while (CarController* c = car.Get()) {
            ObserveLevel(*c);
            if (report.ending != "driving" || ReplayCutHere()) break;
            co_await engine::Wait::NextFrame();
        }
    } else {
        engine::GameObject* finish = engine::Engine::Current().Find(kFinishName);
        // Without a finish object the line lies at infinity, so a car at a finite position never
        // reaches it and the run must end another way.
        float finishX = finish ? finish->transform().position().x : std::numeric_limits<float>::infinity();
        report.ending = "driving";
        while (CarController* c = car.Get()) {
            Observe(*c, finishX);
            if (report.ending != "driving" || ReplayCutHere()) break;
            co_await engine::Wait::NextFrame();
        }
        if (auto score = DataManager::Instance()->GetData<ScoreData>()) report.best = score->GetScoreData(GameManager::Instance()->mapType).maxDistance;
    }
    // The drive's own account of the attempt closes within a frame or two of what was seen here.
    if ((replay || !recordPath.empty()) && report.ending != "driving")
        for (int frame = 0; frame < kAccountFrames && !ReplayManager::Instance()->lastAttempt; ++frame) co_await engine::Wait::NextFrame();
    // Done before quitting, while the recorder can still be asked for its result if no attempt was
    // closed.
    JudgeReplay();
    engine::Engine::Current().Quit();
}

// Recorded drives start as a replay of them will: without the tutorials, which hold the car for a touch.
void AutoplaySession::PrepareRecording() const {
    // An ordinary autoplay run leaves the player's tutorials as they are.
    if (!replay && recordPath.empty()) return;
    ReplayManager::Instance()->recordPath = recordPath;
    auto common = DataManager::Instance()->GetData<CommonData>();
    if (!common) return;
    for (TutorialType type : {TutorialType::Starter, TutorialType::Booster, TutorialType::Leaderboard,
                              TutorialType::DrawBlocker, TutorialType::ClearLines})
        common->CompleteTutorial(type);
}

DriveRecorder* AutoplaySession::Recorder() { return engine::Engine::Current().FindObjectOfType<DriveRecorder>(); }

// A recording of a drive cut short (by --frames) ends where it was cut, still driving.
bool AutoplaySession::ReplayCutHere() const {
    // Applies only to replays whose recorded ending is still "driving"; others run to their own
    // ending. A recording of 500 steps stops the watch once the recorder has counted 500 or more.
    if (!replay || replay->result.ending != "driving") return false;
    DriveRecorder* recorder = Recorder();
    return recorder && recorder->Steps() >= replay->steps;
}

// A run that ends before its attempt does (the frames counted out, the window closed) records the attempt
// as far as it went.
void AutoplaySession::OnApplicationQuit() {
    // An attempt that has already closed is left alone, so this partial snapshot can't replace it.
    if (recordPath.empty() || ReplayManager::Instance()->lastAttempt) return;
    DriveRecorder* recorder = Recorder();
    if (!recorder || !recorder->IsReplayable()) return;
    if (std::string failure = WriteReplayFile(recorder->Snapshot(recorder->CurrentResult()), recordPath); !failure.empty())
        engine::Log::Error("{}", failure);
}

void AutoplaySession::JudgeReplay() {
    if (!replay) return;
    const std::optional<DriveReplay>& finished = ReplayManager::Instance()->lastAttempt;
    DriveRecorder* recorder = Recorder();
    if (!finished && !recorder) {
        replayVerdict = "the replayed drive did not start";
        return;
    }
    const ReplayResult& a = replay->result;
    // The closed attempt is preferred; a replay cut short has none, so the recorder's figures up
    // to now stand in. Equal results leave the verdict untouched, and a difference puts both sets
    // of numbers in it.
    const ReplayResult b = finished ? finished->result : recorder->CurrentResult();
    if (a == b) return;
    replayVerdict = fmt::format("recorded distance {} coins {} flips {} stars {} ending {}; replayed distance {} coins {} flips {} stars {} ending {}",
                                a.distance, a.coins, a.flips, a.stars, a.ending, b.distance, b.coins, b.flips, b.stars, b.ending);
}

void AutoplaySession::SelectNamedCar() const {
    if (carName.empty()) return;
    CarManager* cars = CarManager::Instance();
    // The first car whose prefab name matches exactly is selected by its id.
    for (const CarInfo& info : cars->carList)
        if (info.PrefabName == carName) return cars->SelectCar(ActiveCarInfo{.activeCarId = info.Id});
    engine::Log::Error("Autoplay: no offered car is named '{}'; the selected car drives", carName);
}

// Selecting the map as the map screen does: the map's gravity holds for the drive.
void AutoplaySession::SelectEndlessMap() {
    if (endlessMap.empty()) return;
    std::optional<MapType> map = engine::EnumFromName<MapType>(endlessMap);
    // Returns before report.map is set, so the summary then shows neither a map nor a best
    // distance.
    if (!map) return engine::Log::Error("Autoplay: there is no map named '{}'; the stored map is driven", endlessMap);
    GameManager* game = GameManager::Instance();
    game->SelectMap(*map);
    // The map stores gravity as a positive strength and the world wants a vector, so 9.8 becomes
    // (0, -9.8).
    if (const MapInfo* info = game->GetMapInfo(*map)) engine::PhysicsWorld::Get().SetGravity({0, -info->gravity});
    report.map = endlessMap;
}


bool AutoplaySession::SelectLevel() {
    LevelInfo* info = LevelManager::Instance()->GetLevelInfo(level);
    if (!info) {
        engine::Log::Error("Autoplay: the catalogue has no level {}", level);
        return false;
    }
    GameManager::Instance()->SelectLevel(*info);
    return true;
}

// A level drive is over when its result has been recorded (after a success's slow motion).
void AutoplaySession::ObserveLevel(CarController& c) {
    // The start time moves along each frame until the car has been seen active, so a countdown
    // isn't counted: last moved at 4.0 s with a result at 31.5 s, the drive took 27.5 s.
    if (!ReadDrive(c)) startedAt = float(engine::Time::time());
    auto* targets = engine::Engine::Current().FindObjectOfType<GameTargetController>();
    if (!targets || !targets->lastResult) return;
    const LevelResult& result = *targets->lastResult;
    report.ending = result.isSucceed ? "finished" : "failed";
    report.bladeHits = *bladeHits;
    if (!result.isSucceed) report.failReason = std::string(engine::EnumToName(result.failReason).value_or(""));
    report.stars = result.starCount;
    if (LineDrawController* lines = LineDrawController::Find()) report.drawn = lines->totalDrawDistance;
    // The result's coin count replaces the one ReadDrive has just taken from the car.
    report.coins = result.coins;
    report.seconds = float(engine::Time::time()) - startedAt;
}

// Whether the car has been seen driving yet (before, the start's tutorial or countdown may hold it).
bool AutoplaySession::ReadDrive(CarController& c) {
    report.distance = level > 0 ? c.GetDistance() : c.ScoreDistance();  // an endless run scores its counter's farthest
    report.coins = c.GetCollectedCoins();
    // Looked up again only while the reference is empty.
    if (!flips) flips = c.GetComponent<CarFlipController>();
    if (CarFlipController* counter = flips.Get()) report.flips = counter->GetFlipCount();
    if (InventoryManager::IsManagerActive()) report.fuel = InventoryManager::Instance()->GetInventoryItem(InventoryItemType::Fuel);
    // Once true it stays true, which lets Observe tell a car that has stopped from one that hasn't
    // started.
    sawDriving = sawDriving || c.isActive;
    return sawDriving;
}

void AutoplaySession::Observe(CarController& c, float finishX) {
    ReadDrive(c);
    // The finish is tested first, so a car that crosses it and goes inactive in the same frame
    // still counts as finished. Otherwise an inactive car ends the run only after it has been seen
    // driving: with fuel 0 it is "out of fuel", with 3 left "crashed".
    if (c.transform().position().x >= finishX) report.ending = "finished";
    else if (sawDriving && !c.isActive) report.ending = report.fuel <= 0 ? "out of fuel" : "crashed";
}

}  // namespace velmora
