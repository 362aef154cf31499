// The free shop: where a player short of coins is sent, from the garage and from the map pages.
#include "engine/app/EngineComponents.h"
#include "engine/render/ImageCodec.h"
#include "engine/ui/Button.h"
#include "game/core/settings/GameLayers.h"
#include "game/economy/FreeShopPopUp.h"
#include "tests/game/garage/GarageTest.h"

using namespace velmora;
using velmora_test::Car;

namespace {

// The fixture starts the car garage with a blank image codec, so that pop-ups can be built, and
// looks up the shop in the running scene. The shop is never opened directly: a purchase that fails
// for lack of coins has to bring it up.
class FreeShopTest : public velmora_test::GarageTest {
protected:
    FreeShopTest() {
        engine::RegisterEngineComponents();
        engine::ImageCodec::Install(std::make_shared<engine::BlankImageCodec>());
        DefineGameLayers();
    }
    ~FreeShopTest() override { engine::ImageCodec::Install(nullptr); }

    FreeShopPopUp* Shop() const { return engine->FindObjectOfType<FreeShopPopUp>(); }
};

TEST_F(FreeShopTest, BuyingACarWithTooFewCoinsOpensTheShopAndTakesNothing) {
    StartCars({Car(1, 1), Car(2, 2, 750)});
    engine->LoadSceneNow(VelmoraConstants::SCENE_MAP_SELECTION);  // a screen with a canvas
    Step(2);
    // One coin below the price of 750, the closest amount that must still be refused.
    SetCoins(749);
    EXPECT_FALSE(CarManager::Instance()->UnlockCar(2, true));
    Step(2);
    FreeShopPopUp* shop = Shop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Coins(), 749);
    EXPECT_FALSE(CarManager::Instance()->IsCarUnlocked(2));
    EXPECT_EQ(recorder->Count("FreeShopPopUp_Start"), 1);

    shop->closeButton->onClick.Invoke();
    // The closed pop-up is looked for only after the engine has stepped.
    Step(2);
    EXPECT_EQ(Shop(), nullptr);
    EXPECT_EQ(recorder->Count("FreeShopPopUp_Close"), 1);
}

}  // namespace
