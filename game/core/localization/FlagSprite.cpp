/*
 * Builds the flag's resource path from the language name, unchanged, and loads it: "French" gives
 * "Sprites/Flags/Flag_French".
 */
#include "game/core/localization/FlagSprite.h"

#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"

namespace velmora {

std::string FlagSpritePath(const std::string& language) { return "Sprites/Flags/Flag_" + language; }

std::shared_ptr<engine::Sprite> LoadFlagSprite(const std::string& language) {
    return engine::Resources::Load<engine::Sprite>(FlagSpritePath(language));
}

}  // namespace velmora
