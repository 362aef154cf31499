#include "game/core/tweens/TweenPoolableUI.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/pool/Pools.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/tweens/TweenPoolableHelper.h"

namespace velmora {

void TweenPoolableUI::Fields(engine::FieldTable<TweenPoolableUI>& t) {
    t.Add("tweenText", &TweenPoolableUI::tweenText)
        .Add("moveDuration", &TweenPoolableUI::moveDuration)
        .Add("moveDiffY", &TweenPoolableUI::moveDiffY)
        .Add("fadeDuration", &TweenPoolableUI::fadeDuration)
        .Add("fadeTarget", &TweenPoolableUI::fadeTarget);
}

engine::Text* TweenPoolableUI::Text() {
    if (!tweenText) tweenText = GetComponentInChildren<engine::Text>(true);
    return tweenText.Get();
}

void TweenPoolableUI::Awake() {
    if (engine::Text* text = Text()) initialColor = text->color;
}

void TweenPoolableUI::ResetInformation() {
    tweenPos.Kill();
    tweenAlpha.Kill();
    tweenPos = engine::Tweens::MoveY(transform(), transform().position().y + moveDiffY, moveDuration);
    engine::Ref<TweenPoolableUI> self(this);
    engine::Text* text = Text();
    if (!text) return BackToPool();
    tweenAlpha = engine::Tweens::To<engine::Text, float>(
                     text, [](engine::Text& t) { return t.color.a; }, [](engine::Text& t, float a) { t.color.a = a; },
                     fadeTarget, fadeDuration)
                     .OnComplete([self] {
                         if (TweenPoolableUI* message = self.Get()) message->BackToPool();
                     });
}

void TweenPoolableUI::PrepareForPool() {
    tweenPos.Kill();
    tweenAlpha.Kill();
    if (engine::Text* text = Text()) text->color = initialColor;
    TweenPoolableHelper::RemoveTweenFromList(gameObject());
}

void TweenPoolableUI::BackToPool() {
    PrepareForPool();
    engine::Pools::Get().Despawn(gameObject());
}

}  // namespace velmora
