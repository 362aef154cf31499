#pragma once
// What the floating messages share (TweenUI, and TweenPoolableUI from a pool): a text that rises and fades.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace engine {
class Text;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class RisingMessage : public engine::Component {
public:
    engine::Ref<engine::Text> tweenText;  // none: the first text of its tree
    float moveDuration = 1;               // seconds of the rise
    float moveDiffY = 0;                  // how far it rises, world height
    float fadeDuration = 1;               // seconds of the fade
    float fadeTarget = 0;                 // the opacity it fades to

    static void Fields(engine::FieldTable<RisingMessage>& t);

    void SetDuration(float mDuration, float fDuration) {
        moveDuration = mDuration;
        fadeDuration = fDuration;
    }
    engine::Text* Text();

protected:
    struct Motion {
        engine::Tween rise, fade;
    };
    // Starts the rise and the fade; `faded` runs once the fade is done, or at once (nothing moving) when there
    // is no text.
    Motion RiseAndFade(std::function<void()> faded);
};

}  // namespace velmora
