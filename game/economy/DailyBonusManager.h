#pragma once
// The daily bonus. Ready as soon as the game manager is.
#include "game/core/SingletonComponent.h"

namespace velmora {

class DailyBonusManager : public SingletonComponent<DailyBonusManager> {
public:
    bool isChecked = false;

    void Start() override { StartRoutine(StartUp()); }

private:
    engine::Routine StartUp();
};

}  // namespace velmora
