#pragma once
// A spinning blade that moves back and forth and cuts fuel from a car it hits; the tank is immune. Pooled
// by the endless generators; a blade placed in a level takes its random motion when it starts.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/pool/IPoolable.h"
#include "engine/render/Renderer.h"

#include <functional>

namespace engine {
class GameObject;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class ShurikenController : public engine::Component, public engine::IPoolable, public engine::VisibilityListener {
public:
    int damage = 0;
    bool movementY = true;
    float distance = 5, duration = 2;
    std::function<void(engine::GameObject*)> onCollect;
    int itemIndex = 0;
    bool isVisibleByCamera = false, isVisibleLogSent = false, isPassedLogSent = false, isDestroyRequested = false;

    static void Fields(engine::FieldTable<ShurikenController>& t);

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
    void ResetInformation() override;
    void PrepareForPool() override;

    // The world box the blade sweeps through as it moves back and forth (its own size included).
    engine::Rect Sweep() const;
    // Where its middle will be `seconds` from now as its motion goes on (world).
    engine::Vector2 CentreIn(float seconds) const;
    float Radius() const;
    void StartMotion();  // from where it stands now, with its movementY, distance and duration

private:
    void GoBack();      // to its pool, or out of the level
    void ShowDamage();  // the fuel it cut, floating up from where it was

    engine::Vector3 restPosition;  // world, where its motion starts
    double motionStart = 0;        // game time it started
};

}  // namespace velmora
