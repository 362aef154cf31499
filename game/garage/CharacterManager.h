#pragma once
// The driver's parts and what is equipped. Ready once loaded.
#include "game/core/SingletonComponent.h"

namespace velmora {

class CharacterManager : public SingletonComponent<CharacterManager> {
public:
    void Start() override {
        LoadData();
        SetManagerReady();
    }
};

}  // namespace velmora
