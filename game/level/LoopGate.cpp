/*
 * Switches off a loop's entry piece the first time the car touches the gate's trigger; isPassed
 * makes later touches do nothing.
 */
#include "game/level/LoopGate.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/Collider2D.h"
#include "game/core/settings/VelmoraConstants.h"

namespace velmora {

void LoopGate::Fields(engine::FieldTable<LoopGate>& t) { t.Add("entry", &LoopGate::entry); }

void LoopGate::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isPassed || !other.gameObject()->CompareTag(VelmoraConstants::TAG_CAR)) return;
    isPassed = true;
    if (engine::GameObject* rising = entry.Get()) rising->SetActive(false);
}

}  // namespace velmora
