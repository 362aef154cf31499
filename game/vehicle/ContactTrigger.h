#pragma once
// Counts the colliders carrying check_tag inside its trigger: contact while at least one is.
#include "engine/core/Component.h"

#include <string>

namespace engine {
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class ContactTrigger : public engine::Component {
public:
    std::string check_tag = "road";
    bool contact = false;
    int count = 0;

    static void Fields(engine::FieldTable<ContactTrigger>& t);
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace velmora
