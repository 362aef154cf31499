#pragma once
// The exhaust smoke: as many puffs a second as the driven car has Power.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class ExhaustController : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> exhaust;  // none: the emitter on this object

    static void Fields(engine::FieldTable<ExhaustController>& t);
    void Start() override { StartRoutine(SetRateWhenCarIsKnown()); }

private:
    engine::Routine SetRateWhenCarIsKnown();
};

}  // namespace velmora
