#pragma once
// A brick the car can knock loose: frozen in place until a car or a wheel touches a fragile one, which
// then falls with physics 0.4 seconds later.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/pool/IPoolable.h"

namespace engine {
class Rigidbody2D;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class BrickController : public engine::Component, public engine::IPoolable {
public:
    static constexpr float kFallDelay = 0.4f;

    bool isFragile = true;
    bool isTriggered = false;
    engine::Ref<engine::Rigidbody2D> rigidbody2d;

    static void Fields(engine::FieldTable<BrickController>& t);

    void Start() override { Freeze(); }
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void ResetInformation() override {}
    void PrepareForPool() override;

private:
    void Touched(engine::GameObject& toucher);
    void Freeze();
    engine::Routine FallSoon();
    engine::Rigidbody2D* Body();
};

}  // namespace velmora
