/*
 * Builds floating messages from prefabs and keeps a list of those alive. Text messages are pinned
 * to an anchor of their parent, while number messages stand at the screen point of a world
 * position; both kinds join the list once they are set up. The motion itself belongs to TweenUI,
 * which takes its object off the list again when destroyed.
 */
#include "game/core/tweens/TweenHelper.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineModule.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizedUI.h"
#include "game/core/settings/CorvanePrefabConstants.h"
#include "game/core/tweens/TweenUI.h"

#include <algorithm>
#include <vector>

namespace velmora {
namespace {

// The messages still alive, kept by the running engine; a removed one reads as missing and is dropped on
// the next change.
struct TweenMessages : engine::EngineModule {
    std::vector<engine::Ref<engine::GameObject>> tweenList;
};

std::vector<engine::Ref<engine::GameObject>>& TweenList() {
    return engine::Engine::Current().GetOrAddModule<TweenMessages>().tweenList;
}

// Runs before each addition and count, so references to destroyed messages don't pile up.
void DropRemoved() {
    std::erase_if(TweenList(), [](const engine::Ref<engine::GameObject>& r) { return !r; });
}

engine::Transform* FirstCanvas() {
    for (engine::Canvas* canvas : engine::Engine::Current().FindObjectsOfType<engine::Canvas>())
        if (canvas->isRootCanvas()) return &canvas->transform();
    return nullptr;
}

}  // namespace

TweenUI* TweenHelper::CreateTween(const std::string& message, engine::Vector2 anchor, const std::string& prefabName) {
    return CreateCustomTween(message, prefabName.empty() ? CorvanePrefabConstants::PREFAB_TWEEN_MESSAGE : prefabName,
                             anchor, nullptr);
}

TweenUI* TweenHelper::CreateTween(const std::string& message, const std::string& prefabName, bool anchorCenter) {
    return CreateTween(message, anchorCenter ? CENTER : ABOVE_CENTER, prefabName);
}

// Without a parent the first root canvas is used, and null comes back before anything is made if
// there is none.
TweenUI* TweenHelper::CreateCustomTween(const std::string& message, const std::string& prefabName,
                                        engine::Vector2 anchor, engine::Transform* parent) {
    if (!parent) parent = FirstCanvas();
    if (!parent) return nullptr;
    engine::GameObject* made = engine::Instantiate(prefabName, parent);
    if (!made) return nullptr;
    made->transform().SetLocalPosition({0, 0, 0});
    made->transform().SetLocalScale({1, 1, 1});
    if (auto* rect = made->GetComponent<engine::RectTransform>()) {
        // Equal minimum and maximum anchors pin the message to one point of its parent, and the
        // zero offset puts it right there: ABOVE_CENTER is half the width and 0.8 of the height.
        rect->SetAnchors(anchor, anchor);
        rect->SetAnchoredPosition({0, 0});
    }
    // The message as it stands until (or unless) a translation replaces it.
    if (auto* text = made->GetComponentInChildren<engine::Text>()) text->text = message;
    if (auto* localized = made->GetComponentInChildren<LocalizedUI>()) localized->RefreshText(message);
    DropRemoved();
    TweenList().push_back(made);
    TweenUI* tween = made->GetComponent<TweenUI>();
    // A template without a TweenUI gets one here, since that component starts the rise and removes
    // the message after the fade.
    return tween ? tween : made->AddComponent<TweenUI>();
}

// Depth is dropped so the message lies in the canvas plane. With no main camera, x and y pass
// through unconverted.
engine::Vector3 TweenHelper::ScreenPointOf(engine::Vector3 world) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {world.x, world.y, 0};
    engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y, 0};
}

// A hit point value of 5 reads "+5" in green and -3 reads "-3" in the text's present colour; a
// coin value of 5 reads "+5" without recolouring. Hit points of 0 are turned away by the callers
// before this point.
void TweenHelper::ShowNumber(engine::GameObject& made, int value, bool isHitPoint) {
    engine::Text* text = made.GetComponentInChildren<engine::Text>();
    if (!text || (!isHitPoint && value == 0)) return;
    text->text = value > 0 ? "+" + std::to_string(value) : std::to_string(value);
    if (isHitPoint && value > 0) text->color = HIT_POINT_GREEN;
}

namespace {

// Unlike CreateCustomTween, this adds no TweenUI: the object moves and removes itself only if its
// prefab brings the component for it.
engine::GameObject* CreateNumberTween(const std::string& prefabName, int value, bool isHitPoint,
                                      engine::Vector3 targetPos, engine::Transform* parent) {
    if (isHitPoint && value == 0) return nullptr;
    if (!parent) parent = FirstCanvas();
    if (!parent) return nullptr;
    engine::GameObject* made = engine::Instantiate(prefabName, parent);
    if (!made) return nullptr;
    made->transform().SetPosition(TweenHelper::ScreenPointOf(targetPos));
    made->transform().SetLocalScale({1, 1, 1});
    TweenHelper::ShowNumber(*made, value, isHitPoint);
    DropRemoved();
    TweenList().push_back(made);
    return made;
}

}  // namespace

engine::GameObject* TweenHelper::CreateHitPointTween(const std::string& prefabName, int damage,
                                                     engine::Vector3 targetPos, engine::Transform* parent) {
    return CreateNumberTween(prefabName, damage, true, targetPos, parent);
}

engine::GameObject* TweenHelper::CreateCoinTween(int value, engine::Vector3 targetPos, engine::Transform* parent) {
    return CreateNumberTween(CorvanePrefabConstants::PREFAB_TWEEN_COIN, value, false, targetPos, parent);
}

void TweenHelper::DestroyAllTweens() {
    // The walk goes over a copy because destroying a message runs TweenUI::OnDestroy, which erases
    // from the shared list and would invalidate the iteration.
    std::vector<engine::Ref<engine::GameObject>> alive = TweenList();
    TweenList().clear();
    for (const engine::Ref<engine::GameObject>& message : alive)
        if (message) engine::DestroyImmediate(message.Get());
}

void TweenHelper::RemoveTweenFromList(engine::GameObject* tweenGO) {
    std::erase_if(TweenList(), [&](const engine::Ref<engine::GameObject>& r) { return !r || r.Get() == tweenGO; });
}

int TweenHelper::AliveCount() {
    DropRemoved();
    return int(TweenList().size());
}

}  // namespace velmora
