#pragma once
// A brick held in place until the car touches it; a fragile one then falls loose a moment later.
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
    engine::Ref<engine::Rigidbody2D> rigidbody2d;  // its own, found on first use

    static void Fields(engine::FieldTable<BrickController>& t);

    void Start() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void ResetInformation() override {}
    void PrepareForPool() override;

private:
    void Touched(const engine::GameObject& toucher);
    engine::Routine FallLoose();
    engine::Rigidbody2D* Body();
};

}  // namespace velmora
