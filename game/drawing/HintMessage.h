#pragma once
// A short floating hint for the player while drawing (a translation key such as "ui.tween.drawblocker").
// It is always logged, and floats up on screen as a tween message when the scene has a canvas.
#include <string>

namespace velmora {

void ShowHintMessage(const std::string& localizationKey);

}  // namespace velmora
