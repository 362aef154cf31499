#include "game/drawing/HintMessage.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizedUI.h"
#include "game/core/settings/CorvanePrefabConstants.h"

namespace velmora {
namespace {

engine::Canvas* FirstRootCanvas() {
    for (engine::Canvas* canvas : engine::Engine::Current().FindObjectsOfType<engine::Canvas>())
        if (canvas->isRootCanvas()) return canvas;
    return nullptr;
}

}  // namespace

void ShowHintMessage(const std::string& localizationKey) {
    engine::Log::Info("Hint message: {}", localizationKey);
    const char* prefabPath = CorvanePrefabConstants::PREFAB_TWEEN_MESSAGE;
    if (!engine::Resources::Locate(prefabPath, engine::Prefab::Extensions())) return;
    engine::Canvas* canvas = FirstRootCanvas();
    if (!canvas) return;
    engine::GameObject* message = engine::Instantiate(prefabPath, &canvas->transform());
    if (!message) return;
    if (auto* rect = message->GetComponent<engine::RectTransform>()) {
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition({});
    }
    if (auto* localized = message->GetComponentInChildren<LocalizedUI>()) localized->RefreshText(localizationKey);
    else if (auto* text = message->GetComponentInChildren<engine::Text>()) text->text = localizationKey;
}

}  // namespace velmora
