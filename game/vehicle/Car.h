#pragma once
// A body's balance: its centre of mass at a marker's local position, its inertia scaled.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class Car : public engine::Component {
public:
    engine::Ref<engine::GameObject> center_of_mass;  // a child marker; none leaves the centre alone
    float moment_of_inertia_ratio = 1;

    static void Fields(engine::FieldTable<Car>& t);
    void Start() override;
};

}  // namespace velmora
