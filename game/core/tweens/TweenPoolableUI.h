#pragma once
// A floating message taken from a named pool: placed by TweenPoolableHelper, it rises and its text fades
// from ResetInformation on, then it goes back to its pool.
#include "engine/core/Math.h"
#include "engine/pool/IPoolable.h"
#include "game/core/tweens/RisingMessage.h"

namespace velmora {

class TweenPoolableUI : public RisingMessage, public engine::IPoolable {
public:
    engine::Color initialColor;  // the text's colour when made
    engine::Tween tweenPos, tweenAlpha;

    static void Fields(engine::FieldTable<TweenPoolableUI>& t);

    void Awake() override;
    void ResetInformation() override;
    void PrepareForPool() override;

private:
    void BackToPool();
};

}  // namespace velmora
