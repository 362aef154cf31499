#pragma once
// The advertising manager over the shipped house network, as a run of the game has it: settings read,
// data store ready, a canvas for pop-ups, coins in the inventory, and a finger to tap the cards with.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/data/DataManager.h"
#include "game/economy/InventoryManager.h"
#include "game/platform/ads/HouseAdCard.h"
#include "game/platform/ads/HouseAdNetwork.h"
#include "game/services/AdmobManager.h"
#include "tests/game/startup/GameTest.h"

namespace velmora_test {

class AdvertisingTest : public GameTest {
protected:
    // The house network with the given fill (none: the shipped settings decide).
    void UseNetwork(std::optional<velmora::AdFill> fill = std::nullopt) {
        network = std::make_shared<velmora::HouseAdNetwork>(velmora::HouseAdNetwork::Options{.fill = fill});
        velmora::Platform::SetAds(network);
    }
    // Starts the managers and steps (by default until the network has answered its first loads).
    velmora::AdmobManager* StartAds(double seconds = kFirstLoadSeconds) {
        if (!network) UseNetwork();
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>()->referenceResolution = {720, 1280};
        inventory = velmora::InventoryManager::Instance();
        inventory->AddInventoryItem(velmora::InventoryItem(velmora::InventoryItemType::Coin, 999999));
        game = velmora::GameManager::Instance();
        velmora::DataManager::Instance();
        ads = velmora::AdmobManager::Instance();
        ads->admobHelper = std::make_shared<velmora::AdmobHelper>();
        StepSeconds(seconds);
        return ads;
    }
    velmora::HouseAdCard* Card() const { return engine->FindObjectOfType<velmora::HouseAdCard>(); }
    int Coins() const { return inventory->GetInventoryItem(velmora::InventoryItemType::Coin); }
    // A finger tap on the middle of an element, as a player would.
    void TapOn(engine::Component& element) {
        auto* rect = element.GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        Script().Tap(rect->WorldBounds().center());
        Step(3);
    }
    void TapClose() {
        velmora::HouseAdCard* card = Card();
        ASSERT_NE(card, nullptr);
        engine::Button* close = card->closeButton.Get();
        ASSERT_NE(close, nullptr);
        TapOn(*close);  // where it is, or would be while hidden
    }

    // Ready 3 s after the store, started 5 s later, and the first loads answer 2 s after that.
    static constexpr double kFirstLoadSeconds = 3 + 5 + 2 + 0.1;

    std::shared_ptr<velmora::HouseAdNetwork> network;
    velmora::AdmobManager* ads = nullptr;
    velmora::GameManager* game = nullptr;
    velmora::InventoryManager* inventory = nullptr;
};

}  // namespace velmora_test
