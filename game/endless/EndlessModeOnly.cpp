/*
 * Switches its own object off in Awake when an active game manager has a level selected.
 */
#include "game/endless/EndlessModeOnly.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"

namespace velmora {

void EndlessModeOnly::Awake() {
    if (GameManager::IsManagerActive() && GameManager::Instance()->selectedLevel) gameObject()->SetActive(false);
}

}  // namespace velmora
