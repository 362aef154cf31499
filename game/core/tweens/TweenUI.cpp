#include "game/core/tweens/TweenUI.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/tweens/TweenHelper.h"

namespace velmora {

void TweenUI::Fields(engine::FieldTable<TweenUI>& t) {
    t.Add("tweenText", &TweenUI::tweenText)
        .Add("moveDuration", &TweenUI::moveDuration)
        .Add("moveDiffY", &TweenUI::moveDiffY)
        .Add("fadeDuration", &TweenUI::fadeDuration)
        .Add("fadeTarget", &TweenUI::fadeTarget);
}

engine::Text* TweenUI::Text() {
    if (!tweenText) tweenText = GetComponentInChildren<engine::Text>();
    return tweenText.Get();
}

void TweenUI::Start() {
    engine::Tweens::MoveY(transform(), transform().position().y + moveDiffY, moveDuration);
    engine::Ref<TweenUI> self(this);
    auto removeWhenFaded = [self] {
        if (TweenUI* message = self.Get()) engine::Destroy(message->gameObject());
    };
    engine::Text* text = Text();
    if (!text) return removeWhenFaded();
    engine::Tweens::To<engine::Text, float>(
        text, [](engine::Text& t) { return t.color.a; }, [](engine::Text& t, float a) { t.color.a = a; }, fadeTarget,
        fadeDuration)
        .OnComplete(removeWhenFaded);
}

void TweenUI::OnDestroy() { TweenHelper::RemoveTweenFromList(gameObject()); }

}  // namespace velmora
