/*
 * Logs the hint's key, then passes the same key to the tween helper to show centred.
 */
#include "game/drawing/HintMessage.h"

#include "engine/core/Log.h"
#include "game/core/tweens/TweenHelper.h"

namespace velmora {

void ShowHintMessage(const std::string& localizationKey) {
    engine::Log::Info("Hint message: {}", localizationKey);
    TweenHelper::CreateTween(localizationKey, TweenHelper::CENTER);
}

}  // namespace velmora
