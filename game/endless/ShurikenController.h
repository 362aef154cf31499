#pragma once
// A spinning blade of the endless run: touched by the car or a wheel it costs fuel (not the tank's) and
// goes back to its pool. It sways up and down or left and right while it waits.
#include "engine/core/Component.h"
#include "engine/pool/IPoolable.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace engine {
class GameObject;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class ShurikenController : public engine::Component, public engine::IPoolable {
public:
    int damage = 0;
    bool movementY = true;
    float distance = 0, duration = 0;
    std::function<void(engine::GameObject*)> onCollect;
    int itemIndex = 0;
    bool isVisibleByCamera = false, isVisibleLogSent = false, isPassedLogSent = false, isDestroyRequested = false;

    static void Fields(engine::FieldTable<ShurikenController>& t);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
    void ResetInformation() override;
    void PrepareForPool() override;

private:
    engine::Tween sway, spin;
};

}  // namespace velmora
