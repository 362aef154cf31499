#pragma once
// What the car hands on when a level drive ends, and the two narrow interfaces it hands it to: the result
// pop-up it opens, and the level's targets (which count the stars and record the result). Both live on
// floors above the car and are found in the scene by what they implement; a missing one is skipped.
#include "game/core/settings/LevelFailReason.h"

namespace velmora {

struct LevelResult {
    LevelFailReason failReason = LevelFailReason::Crash;  // ignored on success
    bool isSucceed = false;
    int score = 0;  // whole distance units
    int coins = 0;  // gained in this attempt
    int starCount = 0;
    bool highScore = false;  // the score beat the level's stored best
};

class ILevelResultPopUp {
public:
    virtual ~ILevelResultPopUp() = default;
    virtual void SetLevelResult(const LevelResult& result) = 0;
};

// The endless run's results, an object of the game scene kept hidden between runs.
class IEndlessResultPopUp {
public:
    virtual ~IEndlessResultPopUp() = default;
    virtual void SetGameResults(int coin, int distance, bool highScore) = 0;
};

class ILevelTargets {
public:
    virtual ~ILevelTargets() = default;
    virtual int StarCount() const = 0;
    // After the pop-up has its result: record the attempt.
    virtual void ReportLevelResult(const LevelResult& result) = 0;
};

}  // namespace velmora
