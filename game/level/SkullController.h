#pragma once
// A skull: touching it ends the drive at once as a crash, with no offer to continue.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/pool/IPoolable.h"

namespace engine {
class SpriteRenderer;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class SkullController : public engine::Component, public engine::IPoolable {
public:
    static constexpr float kBobDepth = 0.3f;
    static constexpr float kBobSeconds = 1.5f;

    engine::Ref<engine::SpriteRenderer> spRenderer;

    static void Fields(engine::FieldTable<SkullController>& t);

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void ResetInformation() override;
    void PrepareForPool() override;
};

}  // namespace velmora
