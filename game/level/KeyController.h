#pragma once
// A key and the door it opens: the car touching the key removes the door from its way, and the key too.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

class DoorController : public engine::Component {
public:
    static void Fields(engine::FieldTable<DoorController>&) {}
    void OpenDoor();
};

class KeyController : public engine::Component {
public:
    engine::Ref<DoorController> door;  // none: the nearest door among the key's parents
    bool isCollected = false;

    static void Fields(engine::FieldTable<KeyController>& t);

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace velmora
