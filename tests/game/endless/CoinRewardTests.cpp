// The distance coin rewards on the road (the shipped template) and the heads-up counter to the next one.
#include "engine/assets/Prefab.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/economy/InventoryManager.h"
#include "game/endless/CoinRewardCountdownUI.h"
#include "game/endless/CoinRewardIndicatorUI.h"
#include "game/endless/DistanceUI.h"
#include "tests/game/endless/EndlessTest.h"

#include <gtest/gtest.h>

namespace endless_test {
namespace {

using namespace velmora;

// The fixture puts reward indicators on the road, sends a car through them and reads the result
// from the counter's label, the coins and the stored list of collected ids. The distance shown and
// the car's position are separate here, so a test that needs both sets both.
class CoinRewardTest : public EndlessTest {
protected:
    // Open is a method of its own so that a test can call it again after Relaunch, which also
    // gives distance and countdown new objects to point to.
    CoinRewardTest() { Open(); }

    // The managers with the rewards 42 (500 coins) and 43 (80 coins), a distance counter and the reward counter.
    void Open() {
        StartUp();
        // The list has to be in place before a reward is set on the road, because an indicator
        // without a record removes itself.
        GameManager::Instance()->firebaseSettings.CoinRewardList = {{.Id = 42, .Distance = 1200, .Amount = 500},
                                                                    {.Id = 43, .Distance = 2000, .Amount = 80}};
        distance = Make<DistanceUI>("Distance");
        distance->gameObject()->AddComponent<engine::Text>();
        countdown = Make<CoinRewardCountdownUI>("CoinRewardCountdown");
        countdown->countdownLabel = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
        countdown->coinImage = engine::GameObject::Create("Coin")->AddComponent<engine::Image>();
        Step(2);
    }
    CoinRewardIndicatorUI* PlaceReward(int id, float x) {
        engine::GameObject* made = engine::Instantiate(VelmoraPrefabConstants::PREFAB_COINREWARD_INDICATOR);
        made->transform().SetPosition({x, 0, 0});
        // The Ref notices when the object is destroyed during the steps below; a plain pointer
        // would be left dangling.
        engine::Ref<CoinRewardIndicatorUI> reward(made->GetComponent<CoinRewardIndicatorUI>());
        // The id is set before the first step, in which the indicator may already look for its
        // record.
        reward->coinRewardId = id;
        Step(2);
        return reward.Get();  // null once it removed itself
    }
    // A car body with a wheel, at `x` on the ground, both entering whatever lies there in the same step.
    void DriveCarTo(float x) {
        engine::GameObject* car = engine::GameObject::Create("Car");
        car->tag = VelmoraConstants::TAG_CAR;
        car->layer = GameLayers::Car;
        // Without gravity the car stays at the height where it is put and does not fall away from
        // the reward.
        car->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        car->AddComponent<engine::BoxCollider2D>()->size = {2, 1};
        engine::GameObject* wheel = engine::GameObject::Create("Wheel");
        wheel->tag = VelmoraConstants::TAG_WHEEL;
        wheel->layer = GameLayers::Car;
        wheel->transform().SetParent(&car->transform(), false);
        wheel->transform().SetLocalPosition({0.5f, -0.5f, 0});
        wheel->AddComponent<engine::CircleCollider2D>()->radius = 0.4f;
        // The car is moved only once body and wheel are joined, so both reach the reward at the
        // same time.
        car->transform().SetPosition({x, 1, 0});
        Step(3);
    }
    std::string Shown() const { return countdown->countdownLabel->text; }
    static int Coins() { return InventoryManager::Instance()->GetInventoryItem(InventoryItemType::Coin); }
    static std::vector<int> Collected() { return DataManager::Instance()->GetData<CommonData>()->collectedCoinRewards; }

    DistanceUI* distance = nullptr;
    CoinRewardCountdownUI* countdown = nullptr;
};

TEST_F(CoinRewardTest, CountsDownTheMetresFromTheDistanceDrivenToTheReward) {
    EXPECT_FALSE(countdown->IsShown()) << "no reward on the road";
    PlaceReward(42, 1200);
    EXPECT_TRUE(countdown->IsShown());
    EXPECT_TRUE(countdown->coinImage->gameObject()->activeSelf());
    distance->SetDistance(350);
    StepSeconds(0.25);
    // 1200 - 350 = 850; the metres come from the reward's record.
    EXPECT_EQ(Shown(), "850");
    distance->SetDistance(350.9f);
    StepSeconds(0.25);
    // 1200 - 350.9 = 849.1, shown as 849.
    EXPECT_EQ(Shown(), "849") << "truncated";
    PlaceReward(43, 5000);
    distance->SetDistance(0);
    distance->ResetDistance();
    StepSeconds(0.25);
    EXPECT_EQ(Shown(), "1.200") << "the first reward on the road is counted down to, with thousands set off";
}

TEST_F(CoinRewardTest, TheCarThroughARewardPaysItOnceAndItIsNeverShownAgain) {
    CoinRewardIndicatorUI* reward = PlaceReward(42, 1200);
    const int coins = Coins();
    DriveCarTo(1200);
    EXPECT_EQ(Coins(), coins + 500) << "body and wheel enter together: paid once";
    // The indicator stays alive after the collection, marked as collected, so the pointer may
    // still be read here.
    EXPECT_TRUE(reward->isCollected);
    EXPECT_EQ(Collected(), std::vector<int>{42});
    EXPECT_EQ(recorder->Count("CoinReward_42"), 1);
    EXPECT_EQ(reward->background, nullptr) << "its decoration is gone";
    EXPECT_FALSE(countdown->IsShown());
    // A second car goes through the same indicator, which is still on the road but must not pay
    // again.
    DriveCarTo(1200);
    EXPECT_EQ(Coins(), coins + 500);

    countdown->RestartUI();  // a restarted rally
    // The wait passes the moment at which a next reward would be shown, so a counter still hidden
    // means that none is left.
    StepSeconds(CoinRewardCountdownUI::kNextRewardDelaySeconds + 0.2);
    EXPECT_FALSE(countdown->IsShown());

    Relaunch();  // the next launch of the game places the same reward again
    Open();
    // The collected id has to come back from stored data, since everything else was built anew.
    CoinRewardIndicatorUI* again = PlaceReward(42, 1200);
    EXPECT_EQ(again, nullptr) << "a reward collected before removes itself";
    EXPECT_FALSE(countdown->IsShown());
}

TEST_F(CoinRewardTest, AfterACollectionTheCounterHidesThenCountsDownToTheNextReward) {
    PlaceReward(42, 1200);
    PlaceReward(43, 2000);
    // The car does not move the distance counter, so it is set by hand to where the car will be.
    // The next reward is then 2000 - 1200 = 800 metres away.
    distance->SetDistance(1200);
    DriveCarTo(1200);
    EXPECT_FALSE(countdown->IsShown());
    StepSeconds(CoinRewardCountdownUI::kNextRewardDelaySeconds + 0.2);
    ASSERT_TRUE(countdown->IsShown());
    EXPECT_EQ(Shown(), "800");
}

TEST_F(CoinRewardTest, ARestartedRallyCountsDownToTheRewardsStillOnTheRoad) {
    // The farther reward is placed first, so a counter that went by the order of placing would
    // show 2.000.
    PlaceReward(43, 2000);
    PlaceReward(42, 1200);
    countdown->RestartUI();
    // A restart hides the counter for the same delay as a collection does.
    EXPECT_FALSE(countdown->IsShown());
    StepSeconds(CoinRewardCountdownUI::kNextRewardDelaySeconds + 0.2);
    ASSERT_TRUE(countdown->IsShown());
    EXPECT_EQ(Shown(), "1.200") << "the nearer one first";
}

TEST_F(CoinRewardTest, ARewardWithoutARecordRemovesItselfAndANullCollectionChangesNothing) {
    // The settings hold only the ids 42 and 43, so 77 finds no record.
    EXPECT_EQ(PlaceReward(77, 1200), nullptr);
    EXPECT_FALSE(countdown->IsShown());
    PlaceReward(42, 1200);
    const int coins = Coins();
    // The null call must leave the reward on the road alone: no coins, no collected id, and the
    // counter keeps running.
    countdown->RemoveRewardIndicator(nullptr);
    EXPECT_TRUE(log.Contains("CoinReward is null", engine::LogLevel::Error));
    EXPECT_TRUE(Collected().empty());
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(countdown->IsShown());
}

}  // namespace
}  // namespace endless_test
