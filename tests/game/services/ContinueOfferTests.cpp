// A crash once a rewarded video has loaded: the continue offer opens, and a pop-up that cannot take the
// answer neither keeps the drive going nor stays open over the game over.
#include "engine/ui/Canvas.h"
#include "game/core/popups/PopUpBase.h"
#include "game/core/popups/PopUpManager.h"
#include "game/platform/Platform.h"
#include "game/platform/ads/HouseAdNetwork.h"
#include "game/services/AdmobManager.h"
#include "tests/game/vehicle/VehicleTest.h"

namespace vehicle_test {
namespace {

using ContinueOfferTest = VehicleTest;

TEST_F(ContinueOfferTest, AnOfferThatCannotAnswerEndsTheDriveAndCloses) {
    Platform::SetAds(std::make_shared<HouseAdNetwork>(HouseAdNetwork::Options{.loadSeconds = 0}));
    GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    AdmobManager* ads = AdmobManager::Instance();
    ads->admobHelper = std::make_shared<AdmobHelper>();
    ads->Initialize();
    Step(2);
    ASSERT_TRUE(ads->IsRewardedVideoAvailable());
    GameManager::Instance()->firebaseSettings.WatchForReward.Distance = 0;
    Ground({{-20, 0}, {300, 0}});
    CarController* car = MakeCar("Mini");
    StepSeconds(1);
    car->AskWatchAndContinue(false);
    Step(2);
    EXPECT_FALSE(car->isActive) << "the drive is over";
    EXPECT_EQ(engine->FindObjectOfType<PopUpBase>(), nullptr) << "no offer left standing";
}

}  // namespace
}  // namespace vehicle_test
