#pragma once
// A short floating hint for the player while drawing (a translation key such as "ui.tween.drawblocker").
// It is always logged; it shows on screen through the interface's tween message template
// ("Prefabs/TweenMessage") when that template and a canvas exist.
#include <string>

namespace velmora {

void ShowHintMessage(const std::string& localizationKey);

}  // namespace velmora
