/*
 * Starts the motion in Start, so whoever makes the message can place it and set its text first,
 * and leaves the helper's list in OnDestroy, however the object came to be destroyed.
 */
#include "game/core/tweens/TweenUI.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "game/core/tweens/TweenHelper.h"

namespace velmora {

void TweenUI::Fields(engine::FieldTable<TweenUI>& t) { t.Inherit<RisingMessage>(); }

void TweenUI::Start() {
    engine::Ref<TweenUI> self(this);
    RiseAndFade([self] {
        if (TweenUI* message = self.Get()) engine::Destroy(message->gameObject());
    });
}

void TweenUI::OnDestroy() { TweenHelper::RemoveTweenFromList(gameObject()); }

}  // namespace velmora
