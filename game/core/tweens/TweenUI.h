#pragma once
// A floating message: it rises and its text fades, then it removes itself.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class TweenUI : public engine::Component {
public:
    engine::Ref<engine::Text> tweenText;  // none: the first text of its tree
    float moveDuration = 1;               // seconds of the rise
    float moveDiffY = 0;                  // how far it rises, world height
    float fadeDuration = 1;               // seconds of the fade
    float fadeTarget = 0;                 // the opacity it fades to

    static void Fields(engine::FieldTable<TweenUI>& t);

    void SetDuration(float mDuration, float fDuration) {
        moveDuration = mDuration;
        fadeDuration = fDuration;
    }
    engine::Text* Text();

    void Start() override;
    void OnDestroy() override;
};

}  // namespace velmora
