/*
 * Keeps contact steady while tagged colliders overlap, by counting entries and exits.
 */
#include "game/vehicle/ContactTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/Collider2D.h"

namespace velmora {

void ContactTrigger::Fields(engine::FieldTable<ContactTrigger>& t) { t.Add("check_tag", &ContactTrigger::check_tag); }

void ContactTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject()->CompareTag(check_tag)) return;
    contact = ++count > 0;
}

void ContactTrigger::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.gameObject()->CompareTag(check_tag)) return;
    // With two inside, the first exit leaves count 1 and contact true; the second clears it.
    contact = --count > 0;
}

}  // namespace velmora
