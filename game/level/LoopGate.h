#pragma once
// A loop in a level's ground: the car climbs its entry and goes round. Once the car has passed the top the
// entry falls away, so that coming down the car rolls on out instead of going round again. Making the
// level again (a restart) puts the entry back.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class LoopGate : public engine::Component {
public:
    engine::Ref<engine::GameObject> entry;  // the rising first quarter
    bool isPassed = false;

    static void Fields(engine::FieldTable<LoopGate>& t);
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace velmora
