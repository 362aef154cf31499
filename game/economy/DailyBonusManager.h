#pragma once
// The daily bonus. Ready as soon as the game manager is. Once per run, on entering the garage, it asks
// the backend for today (the day of the year of its server time) and offers the streak's next day, or day
// 1 after a missed day. The backend of this game is never online, so nothing is offered; a backend
// answer can be put in through ServiceLinks.
#include "game/core/SingletonComponent.h"

namespace velmora {

class DailyBonusManager : public SingletonComponent<DailyBonusManager> {
public:
    bool isChecked = false;

    void Start() override { StartRoutine(StartUp()); }

    // Opens the pop-up when a bonus is due; answers whether it did.
    bool CheckDailyBonus();

private:
    engine::Routine StartUp();
};

}  // namespace velmora
