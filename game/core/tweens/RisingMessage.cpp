/*
 * Runs two tweens side by side on a message, one lifting its transform and one changing its text's
 * alpha. Completion hangs on the fade alone, so a rise set to last longer is still under way when
 * the callback comes.
 */
#include "game/core/tweens/RisingMessage.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace velmora {

void RisingMessage::Fields(engine::FieldTable<RisingMessage>& t) {
    t.Add("tweenText", &RisingMessage::tweenText)
        .Add("moveDuration", &RisingMessage::moveDuration)
        .Add("moveDiffY", &RisingMessage::moveDiffY)
        .Add("fadeDuration", &RisingMessage::fadeDuration)
        .Add("fadeTarget", &RisingMessage::fadeTarget);
}

// The found text is kept in tweenText, so the tree is searched again only when that reference is
// empty.
engine::Text* RisingMessage::Text() {
    if (!tweenText) tweenText = GetComponentInChildren<engine::Text>(true);
    return tweenText.Get();
}

RisingMessage::Motion RisingMessage::RiseAndFade(std::function<void()> faded) {
    Motion motion;
    engine::Text* text = Text();
    if (!text) {
        faded();
        return motion;
    }
    // The goal is taken from the height at this moment, so the message must be placed before the
    // call: at y 300 with moveDiffY 50 it ends at 350.
    motion.rise = engine::Tweens::MoveY(transform(), transform().position().y + moveDiffY, moveDuration);
    motion.fade = engine::Tweens::To<engine::Text, float>(
                      text, [](engine::Text& t) { return t.color.a; }, [](engine::Text& t, float a) { t.color.a = a; },
                      fadeTarget, fadeDuration)
                      .OnComplete(std::move(faded));
    return motion;
}

}  // namespace velmora
