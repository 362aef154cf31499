/*
 * Instantiates a particle prefab by name under a parent and sets its sibling order and position.
 */
#include "game/ui/ParticleEffects.h"

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace velmora {

engine::GameObject* AddParticle(std::string_view name, engine::Transform& parent, engine::Vector2 position) {
    engine::GameObject* effect = engine::Instantiate("Prefabs/Particles/" + std::string(name), &parent);
    if (!effect) return nullptr;
    effect->transform().SetSiblingIndex(0);
    // An effect without a RectTransform is still returned, but the given position is not applied
    // to it.
    if (auto* rect = effect->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(position);
    return effect;
}

}  // namespace velmora
