#pragma once
// Which cars exist and are owned. Ready once the settings and the data store are.
#include "game/core/SingletonComponent.h"

namespace velmora {

class CarManager : public SingletonComponent<CarManager> {
public:
    void Start() override { StartRoutine(StartUp()); }

private:
    engine::Routine StartUp();
};

}  // namespace velmora
