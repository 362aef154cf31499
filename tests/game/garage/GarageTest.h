#pragma once
// The car manager started the way start-up starts it: the settings first, then the data store, then the
// coin item, then the car manager itself.
#include "game/core/GameManager.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "game/garage/CarManager.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/economy/InventoryManager.h"
#include "tests/game/startup/GameTest.h"

#include <functional>
#include <memory>
#include <vector>

namespace velmora_test {

class GarageTest : public GameTest {
protected:
    // `configure` changes the settings document after it is read and before the car manager reads it.
    velmora::CarManager* StartCars(const std::function<void(velmora::FirebaseSettings&)>& configure = {}) {
        using namespace velmora;
        GameManager* game = GameManager::Instance();
        EXPECT_TRUE(StepUntil([&] { return game->IsReady(); }));
        if (configure) configure(game->firebaseSettings);
        DataManager* store = DataManager::Instance();
        EXPECT_TRUE(StepUntil([&] { return store->IsReady(); }));
        InventoryManager::Instance()->AddInventoryItem(InventoryItem(InventoryItemType::Coin, VelmoraConstants::COIN_MAX));
        CarManager* cars = CarManager::Instance();
        EXPECT_TRUE(StepUntil([&] { return cars->IsReady() && InventoryManager::Instance()->IsReady(); }));
        return cars;
    }
    velmora::CarManager* StartCars(std::vector<velmora::CarInfo> catalogue) {
        return StartCars([&](velmora::FirebaseSettings& s) { s.CarInfoList = std::move(catalogue); });
    }

    // The next launch after the process died: only what was saved survives.
    void RelaunchWithoutSaving() {
        engine.reset();
        engine::Prefs::Close();
        ASSERT_TRUE(engine::Prefs::Open(dataDir.path()));
        engine = std::make_unique<engine::Engine>();
        engine->dataDirectory = dataDir.path();
        SetUpEngine();
    }

    static std::shared_ptr<velmora::CommonData> Common() {
        return velmora::DataManager::Instance()->GetData<velmora::CommonData>();
    }
    static int Coins() { return velmora::InventoryManager::Instance()->GetInventoryItem(velmora::InventoryItemType::Coin); }
    static void SetCoins(int coins) {
        velmora::InventoryManager::Instance()->GetIntentoryItem(velmora::InventoryItemType::Coin)->SetValue(coins);
    }
    static std::vector<int> Ids(const std::vector<velmora::CarInfo>& cars) {
        std::vector<int> ids;
        for (const velmora::CarInfo& car : cars) ids.push_back(car.Id);
        return ids;
    }
};

// An offered car; only the fields the catalogue and the shop look at.
inline velmora::CarInfo Car(int id, int order, int coinPrice = 0, int discountedPrice = 0) {
    return velmora::CarInfo{.Id = id, .Order = order, .CoinPrice = coinPrice, .IsActive = true,
                            .DiscountedPrice = discountedPrice};
}

}  // namespace velmora_test
