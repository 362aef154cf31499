#include "game/core/tweens/TweenHelper.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineModule.h"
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

TweenUI* TweenHelper::CreateCustomTween(const std::string& message, const std::string& prefabName,
                                        engine::Vector2 anchor, engine::Transform* parent) {
    if (!parent) parent = FirstCanvas();
    if (!parent) return nullptr;
    engine::GameObject* made = engine::Instantiate(prefabName, parent);
    if (!made) return nullptr;
    made->transform().SetLocalPosition({0, 0, 0});
    made->transform().SetLocalScale({1, 1, 1});
    if (auto* rect = made->GetComponent<engine::RectTransform>()) {
        rect->SetAnchors(anchor, anchor);
        rect->SetAnchoredPosition({0, 0});
    }
    // The message as it stands until (or unless) a translation replaces it.
    if (auto* text = made->GetComponentInChildren<engine::Text>()) text->text = message;
    if (auto* localized = made->GetComponentInChildren<LocalizedUI>()) localized->RefreshText(message);
    DropRemoved();
    TweenList().push_back(made);
    TweenUI* tween = made->GetComponent<TweenUI>();
    return tween ? tween : made->AddComponent<TweenUI>();
}

void TweenHelper::DestroyAllTweens() {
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
