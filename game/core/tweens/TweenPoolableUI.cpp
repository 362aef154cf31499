/*
 * Runs one showing of a pooled message: ResetInformation starts the tweens, and the end of the
 * fade leads through BackToPool to PrepareForPool and the despawn.
 */
#include "game/core/tweens/TweenPoolableUI.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/pool/Pools.h"
#include "engine/ui/Text.h"
#include "game/core/tweens/TweenPoolableHelper.h"

namespace velmora {

void TweenPoolableUI::Fields(engine::FieldTable<TweenPoolableUI>& t) { t.Inherit<RisingMessage>(); }

void TweenPoolableUI::Awake() {
    if (engine::Text* text = Text()) initialColor = text->color;
}

void TweenPoolableUI::ResetInformation() {
    // Tweens left from an earlier showing would move the reused object along with the new ones.
    tweenPos.Kill();
    tweenAlpha.Kill();
    engine::Ref<TweenPoolableUI> self(this);
    Motion motion = RiseAndFade([self] {
        if (TweenPoolableUI* message = self.Get()) message->BackToPool();
    });
    tweenPos = motion.rise;
    tweenAlpha = motion.fade;
}

void TweenPoolableUI::PrepareForPool() {
    tweenPos.Kill();
    tweenAlpha.Kill();
    // The fade has changed the alpha, and a number may have turned green; the next showing needs
    // the first colour.
    if (engine::Text* text = Text()) text->color = initialColor;
    TweenPoolableHelper::RemoveTweenFromList(gameObject());
}

void TweenPoolableUI::BackToPool() {
    PrepareForPool();
    engine::Pools::Get().Despawn(gameObject());
}

}  // namespace velmora
