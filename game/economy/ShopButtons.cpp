/*
 * Connects the buttons beside these components to the free shop; an object without a button is
 * left without a listener.
 */
#include "game/economy/ShopButtons.h"

#include "engine/json/FieldTable.h"
#include "engine/ui/Button.h"
#include "game/core/logging/LogManager.h"
#include "game/economy/FreeShop.h"

namespace velmora {

void ShopMainUI::Fields(engine::FieldTable<ShopMainUI>& t) { t.Add("sceneKey", &ShopMainUI::sceneKey); }

void ShopMainUI::Start() {
    // The listener may outlive this component, so it holds a Ref and tests it before the call.
    engine::Ref<ShopMainUI> self(this);
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener([self] {
            if (self) self->ShopButtonClicked();
        });
}

void ShopMainUI::ShopButtonClicked() {
    LogManager::LogCustom("ShopOpen_" + sceneKey);
    OpenFreeShopPopUp();
}

void CoinUI::Start() {
    // Captures nothing, so it needs no such test.
    if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([] { OpenFreeShopPopUp(); });
}

}  // namespace velmora
