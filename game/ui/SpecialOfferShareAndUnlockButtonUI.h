#pragma once
// The share-and-unlock offer button. Sharing unlocks nothing in this game, so the button removes its own
// object the moment it is created.
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace velmora {

class SpecialOfferShareAndUnlockButtonUI : public engine::Component {
public:
    void Awake() override { engine::Destroy(gameObject()); }
};

}  // namespace velmora
