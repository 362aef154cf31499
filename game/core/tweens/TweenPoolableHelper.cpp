/*
 * Shows floating messages with objects borrowed from pools. The public calls differ in pool,
 * placement and text, and hand those steps to Spawn, which lists the object and starts its motion.
 * TweenPoolableUI takes the object off the list and returns it when its fade ends;
 * DestroyAllTweens does the same early for whatever is still listed.
 */
#include "game/core/tweens/TweenPoolableHelper.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineModule.h"
#include "engine/core/GameObject.h"
#include "engine/pool/Pools.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Utilities.h"
#include "game/core/localization/LocalizedUI.h"
#include "game/core/settings/Constants.h"
#include "game/core/tweens/TweenHelper.h"
#include "game/core/tweens/TweenPoolableUI.h"

#include <algorithm>
#include <vector>

namespace velmora {
namespace {

// A module of its own, apart from the list TweenHelper keeps, so clearing or counting one kind of
// message leaves the other alone.
struct PooledTweenMessages : engine::EngineModule {
    std::vector<engine::Ref<engine::GameObject>> tweenList;
};

std::vector<engine::Ref<engine::GameObject>>& TweenList() {
    return engine::Engine::Current().GetOrAddModule<PooledTweenMessages>().tweenList;
}

void DropRemoved() {
    std::erase_if(TweenList(), [](const engine::Ref<engine::GameObject>& r) { return !r; });
}

// The result may point into poolName, so it is good only while that string lives; the callers turn
// it into a string within the same expression.
const char* PoolOr(const std::string& poolName, const char* fallback) {
    return poolName.empty() ? fallback : poolName.c_str();
}

// Spawned, placed, listed and started; the text is set by `show` before the rise starts.
template <class Show>
TweenPoolableUI* Spawn(const std::string& poolName, engine::Transform* parent, Show&& show) {
    engine::GameObject* made = Utilities::CreateUIPrefabWithPool(poolName, parent);
    if (!made) return nullptr;
    // Fetched or added before `show`, which may recolour the text: the colour Awake finds is the
    // one PrepareForPool later restores.
    TweenPoolableUI* tween = made->GetComponent<TweenPoolableUI>();
    if (!tween) tween = made->AddComponent<TweenPoolableUI>();
    show(*made);
    DropRemoved();
    TweenList().push_back(made);
    // Has to come last. The rise and fade start from the position and alpha that `show` left, and
    // a message without a text goes back to its pool inside this call, which must find it already
    // listed to remove it.
    tween->ResetInformation();
    return tween;
}

}  // namespace

TweenPoolableUI* TweenPoolableHelper::CreateTween(const std::string& message, engine::Vector2 anchor,
                                                  const std::string& poolName) {
    return CreateCustomTween(message, PoolOr(poolName, Constants::POOL_TWEEN_MESSAGE), anchor, {0, 0, 0}, nullptr);
}

// Here the place is an offset from anchor (0, 0), with x and y used and z ignored.
TweenPoolableUI* TweenPoolableHelper::CreateTween(const std::string& message, engine::Vector3 position,
                                                  const std::string& poolName) {
    return CreateCustomTween(message, PoolOr(poolName, Constants::POOL_TWEEN_MESSAGE), {0, 0}, position, nullptr);
}

TweenPoolableUI* TweenPoolableHelper::CreateTween(const std::string& message, const std::string& poolName,
                                                  bool anchorCenter) {
    return CreateTween(message, anchorCenter ? TweenHelper::CENTER : TweenHelper::ABOVE_CENTER, poolName);
}

// Anchor and position take effect only on an object with a RectTransform; any other stays where
// the pool put it. The text is set before RefreshText so that the plain message stands if no
// translation replaces it.
TweenPoolableUI* TweenPoolableHelper::CreateCustomTween(const std::string& message, const std::string& poolName,
                                                        engine::Vector2 anchor, engine::Vector3 position,
                                                        engine::Transform* parent) {
    return Spawn(poolName, parent, [&](engine::GameObject& made) {
        if (auto* rect = made.GetComponent<engine::RectTransform>()) {
            rect->SetAnchors(anchor, anchor);
            rect->SetAnchoredPosition({position.x, position.y});
        }
        if (auto* text = made.GetComponentInChildren<engine::Text>()) text->text = message;
        if (auto* localized = made.GetComponentInChildren<LocalizedUI>()) localized->RefreshText(message);
    });
}

TweenPoolableUI* TweenPoolableHelper::CreateHitPointTween(int damage, engine::Vector3 targetPos, engine::Transform* parent) {
    // Refused before spawning, so a hit point of 0 takes nothing from the pool.
    if (damage == 0) return nullptr;
    return Spawn(Constants::POOL_TWEEN_HITPOINT, parent, [&](engine::GameObject& made) {
        made.transform().SetPosition(TweenHelper::ScreenPointOf(targetPos));
        TweenHelper::ShowNumber(made, damage, true);
    });
}

TweenPoolableUI* TweenPoolableHelper::CreateCoinTween(int value, engine::Vector3 targetPos, engine::Transform* parent) {
    return Spawn(Constants::POOL_TWEEN_COIN, parent, [&](engine::GameObject& made) {
        made.transform().SetPosition(TweenHelper::ScreenPointOf(targetPos));
        TweenHelper::ShowNumber(made, value, false);
    });
}

TweenPoolableUI* TweenPoolableHelper::CreateMotivationTween(const std::string& message, engine::Vector2 anchor) {
    TweenPoolableUI* tween = CreateTween(message, anchor, Constants::POOL_TWEEN_MOTIVATION);
    // The punch acts on the scale, so it plays together with the rise and fade already started by
    // CreateTween.
    if (tween)
        engine::Tweens::PunchScale(tween->transform(), {MOTIVATION_SCALE, MOTIVATION_SCALE, MOTIVATION_SCALE}, 1, 1, 1);
    return tween;
}

void TweenPoolableHelper::DestroyAllTweens() {
    // PrepareForPool removes its message from the shared list, so the loop needs a copy. It also
    // kills the tweens, which keeps a fade from ending later and returning the same object a
    // second time.
    std::vector<engine::Ref<engine::GameObject>> alive = TweenList();
    TweenList().clear();
    for (const engine::Ref<engine::GameObject>& message : alive) {
        engine::GameObject* object = message.Get();
        if (!object) continue;
        if (auto* tween = object->GetComponent<TweenPoolableUI>()) tween->PrepareForPool();
        engine::Pools::Get().Despawn(object);
    }
}

// Also sweeps out references whose objects are gone. An object that isn't listed is no error.
void TweenPoolableHelper::RemoveTweenFromList(engine::GameObject* tweenGO) {
    std::erase_if(TweenList(), [&](const engine::Ref<engine::GameObject>& r) { return !r || r.Get() == tweenGO; });
}

int TweenPoolableHelper::AliveCount() {
    DropRemoved();
    return int(TweenList().size());
}

}  // namespace velmora
