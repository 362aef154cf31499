// The distance counter and the two countdowns of the heads-up display.
#include "engine/ui/Text.h"
#include "game/core/CorvaneUtilities.h"
#include "game/core/GameManager.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/ScoreData.h"
#include "game/endless/DistanceUI.h"
#include "game/endless/MaxDistanceCountdownUI.h"
#include "game/endless/PhotoFinishCountdownUI.h"
#include "tests/game/endless/EndlessTest.h"

#include <gtest/gtest.h>

namespace endless_test {
namespace {

using namespace velmora;

// Checks the distance counter and the two countdowns by reading back the text on their labels in a
// started-up game. The fixture runs start-up first, so the managers and score records exist, then
// makes the counter that the tests share. A countdown test picks the map, and where needed the
// best distance, before it creates its label, steps so the label can start, and then moves the
// counter. The countdown follows the counter over later frames, so its text is read only after
// some stepped time.
class DistanceReadoutTest : public EndlessTest {
protected:
    DistanceReadoutTest() {
        StartUp();
        counter = Label<DistanceUI>("Distance");
    }
    template <class T> T* Label(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        // The Text goes on before the component under test, so it is already there when T is
        // added, and Shown finds it on the same object.
        object->AddComponent<engine::Text>();
        return object->AddComponent<T>();
    }
    static std::string Shown(engine::Component* c) { return c->GetComponent<engine::Text>()->text; }
    static void SetBest(MapType map, float best) {
        DataManager::Instance()->GetData<ScoreData>()->GetScoreData(map).maxDistance = best;
    }

    DistanceUI* counter = nullptr;
};

TEST_F(DistanceReadoutTest, TheCounterNeverGoesDownInADriveAndShowsZeroAfterAReset) {
    counter->SetDistance(1234.9f);
    // The fraction is dropped rather than rounded, and a dot sets off the thousands.
    EXPECT_EQ(Shown(counter), "1.234");
    counter->SetDistance(800);  // driving back
    EXPECT_EQ(counter->Distance(), 1234.9f);
    EXPECT_EQ(Shown(counter), "1.234");
    counter->ResetDistance();
    EXPECT_EQ(counter->Distance(), 0);
    EXPECT_EQ(Shown(counter), "0");
    counter->SetDistance(-2);
    EXPECT_EQ(Shown(counter), "0") << "until the car moves forward";
}

TEST_F(DistanceReadoutTest, TheCounterFollowsTheCarFromWhereItStood) {
    engine::GameObject* car = engine::GameObject::Create("Car");
    car->tag = "Car";
    car->transform().SetPosition({30, 0, 0});
    // These frames let the counter take x 30 as the start, so x 75.5 later reads as 75.5 - 30 =
    // 45.5.
    Step(2);
    car->transform().SetPosition({75.5f, 0, 0});
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(counter->Distance(), 45.5f);
    // This is only 10 from the start, and the counter must hold on to the larger 45.5.
    car->transform().SetPosition({40, 0, 0});
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(counter->Distance(), 45.5f);
}

TEST_F(DistanceReadoutTest, WithNoBestTheBestCountdownIsHidden) {
    GameManager::Instance()->SelectMap(MapType::Mars);
    SetBest(MapType::Mars, 0);
    auto* countdown = Label<MaxDistanceCountdownUI>("MaxDistanceCountdown");
    Step(2);
    EXPECT_FALSE(countdown->IsShown());
}

TEST_F(DistanceReadoutTest, TheBestCountdownCountsDownAndCheersOnceAtTheBest) {
    GameManager::Instance()->SelectMap(MapType::Mars);
    SetBest(MapType::Mars, 250);
    auto* countdown = Label<MaxDistanceCountdownUI>("MaxDistanceCountdown");
    Step(2);
    counter->SetDistance(100);
    StepSeconds(0.3);
    EXPECT_TRUE(countdown->IsShown());
    // The best of 250 less the 100 driven leaves 150.
    EXPECT_EQ(Shown(countdown), "150");
    counter->SetDistance(250);
    StepSeconds(0.3);
    EXPECT_FALSE(countdown->IsShown());
    // Driving on past the best gives a second cheer the chance to appear in the log, which is
    // counted as a whole below.
    counter->SetDistance(400);
    StepSeconds(0.5);
    int cheers = 0;
    for (const auto& entry : log.Entries()) cheers += entry.message == "Floating message: EXCELLENT!" ? 1 : 0;
    EXPECT_EQ(cheers, 1);
}

TEST_F(DistanceReadoutTest, ThePhotoFinishCountsToTheMapsDistanceUntilTheNextMapIsUnlocked) {
    GameManager* game = GameManager::Instance();
    game->SelectMap(MapType::Earth);  // the next map is Mars
    // The target is read from the map's own data, so the expected text follows that data if it
    // changes.
    float target = game->GetMapInfo(MapType::Earth)->photoFinishDistance;
    auto* countdown = Label<PhotoFinishCountdownUI>("PhotoFinish");
    Step(2);
    counter->SetDistance(100);
    StepSeconds(0.3);
    EXPECT_TRUE(countdown->IsShown());
    EXPECT_EQ(Shown(countdown), CorvaneUtilities::ToFormattedThousands(int64_t(target - 100)));
    DataManager::Instance()->GetData<CommonData>()->UnlockMap(MapType::Mars);
    // The reset makes the countdown take the unlock into account, and it hides at once with no
    // frame stepped.
    countdown->ResetDistance();
    EXPECT_FALSE(countdown->IsShown());
}

}  // namespace
}  // namespace endless_test
