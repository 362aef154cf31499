#pragma once
// A whole autoplayed drive for the command line: once start-up is done it opens the game scene, lets the
// autoplayer draw for the car there, and keeps a running account of the drive. The application ends when
// the drive does (the finish reached, a crash, an empty tank); the account is read after the run.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/drawing/DriveReplay.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

class CarController;
class CarFlipController;
class DriveRecorder;

struct AutoplayReport {
    int level = 0;  // 0: not a level drive
    std::string map;  // set for an endless run
    float distance = 0;
    float best = 0;  // the map's best distance, after the run
    int coins = 0;
    int flips = 0;
    int fuel = 0;
    std::string ending = "not started";  // "driving", "finished", "crashed", "out of fuel"; a level: "failed"
    std::string failReason;              // a failed level: the reason's name
    int stars = 0;
    float drawn = 0;                     // road drawn, world units
    float seconds = 0;                   // game time from the start of driving to the end
    int bladeHits = 0;                   // blades that cut the car's fuel
    std::string Summary() const;         // one "name: value" line each
};

class AutoplaySession : public engine::Component {
public:
    static constexpr const char* kFinishName = "Finish";  // the object whose x ends the drive

    AutoplayReport report;
    bool openGameScene = true;  // false: the scene loaded now is the drive (no start-up to wait for)
    std::string carName;        // a car's PrefabName to select before the drive; empty: the stored selection
    std::string endlessMap;     // a map's name: an endless run on it; empty: the stored selection
    int level = 0;              // a level of the catalogue to play; 0: the selected map's drive
    bool autoplay = true;       // false: only open the drive for a person to play
    std::optional<DriveReplay> replay;  // drive this recording again instead of drawing
    std::filesystem::path recordPath;   // write each attempt that ends here, as a replay
    std::string replayVerdict;          // after a replay: "" when it came to the recorded result, else how not

    // A session on an object of its own that lives across scene loads; it starts with the next frame.
    static AutoplaySession* Begin();

    void Start() override { StartRoutine(Run()); }
    void OnApplicationQuit() override;

private:
    engine::Routine Run();
    engine::Routine Drive();
    bool OpensDrive() const { return autoplay || level > 0 || replay; }
    void PrepareRecording() const;
    void JudgeReplay();
    bool ReplayCutHere() const;
    static DriveRecorder* Recorder();
    void SelectNamedCar() const;
    void SelectEndlessMap();
    bool SelectLevel();
    bool ReadDrive(CarController& car);
    void Observe(CarController& car, float finishX);
    void ObserveLevel(CarController& car);

    engine::Ref<CarController> car;
    engine::Ref<CarFlipController> flips;
    bool sawDriving = false;
    std::shared_ptr<int> bladeHits = std::make_shared<int>(0);
    float startedAt = 0;
};

}  // namespace velmora
