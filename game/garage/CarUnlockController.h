#pragma once
// The lock look of a car on display: a locked car is drawn grey with a padlock over it; unlocking it
// gives back its colours and takes the padlock away at once.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace velmora {

class CarUnlockController : public engine::Component {
public:
    static constexpr float kLockScale = 0.8f;

    int carId = 0;
    bool isUnlocked = false;
    engine::Color unlockedColor = engine::Color::white();
    engine::Color lockedColor{0.3f, 0.3f, 0.3f, 1};
    std::vector<engine::Ref<engine::SpriteRenderer>> rendererList;
    engine::Ref<engine::GameObject> lockImage;
    bool isInitialized = false;

    void Start() override { RefreshState(); }
    // Before the model is destroyed: the padlock goes back to its pool (from inside the model's own
    // destruction it would go back half destroyed).
    void ReleaseLock();

    void Init();
    void RefreshState();
    void Unlock();
};

}  // namespace velmora
