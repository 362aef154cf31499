#pragma once
// The flag picture of a language: "Sprites/Flags/Flag_" + its name.
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace velmora {

std::string FlagSpritePath(const std::string& language);
std::shared_ptr<engine::Sprite> LoadFlagSprite(const std::string& language);

}  // namespace velmora
