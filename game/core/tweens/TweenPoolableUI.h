#pragma once
// A floating message taken from a named pool: placed by TweenPoolableHelper, it rises and its text fades
// from ResetInformation on, then it goes back to its pool.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/pool/IPoolable.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class TweenPoolableUI : public engine::Component, public engine::IPoolable {
public:
    engine::Ref<engine::Text> tweenText;  // none: the first text of its tree
    float moveDuration = 1;
    float moveDiffY = 0;
    float fadeDuration = 1;
    float fadeTarget = 0;
    engine::Color initialColor;  // the text's colour when made
    engine::Tween tweenPos, tweenAlpha;

    static void Fields(engine::FieldTable<TweenPoolableUI>& t);

    void SetDuration(float mDuration, float fDuration) {
        moveDuration = mDuration;
        fadeDuration = fDuration;
    }
    engine::Text* Text();

    void Awake() override;
    void ResetInformation() override;
    void PrepareForPool() override;

private:
    void BackToPool();
};

}  // namespace velmora
