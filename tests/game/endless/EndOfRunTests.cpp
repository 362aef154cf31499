// The end of an endless run: the best distance stored, the result handed on with the old best compared.
#include "engine/core/Engine.h"
#include "game/core/GameManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/ScoreData.h"
#include "game/dev/AutoplaySession.h"
#include "game/economy/AchievementManager.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/EndlessRunParts.h"
#include "tests/game/endless/EndlessTest.h"

#include <gtest/gtest.h>

#include <optional>

namespace endless_test {
namespace {

using namespace velmora;

// Plays autoplayed drives on Earth to their end and checks what is stored and what is handed on.
// The catcher receives the result as a listener and keeps it with a count of the calls, so a run
// that reported its end twice would show. Run plants the old best, waits for the catcher and
// returns the result, which the tests compare with the stored record, the marker and the
// achievement tasks.
class ResultCatcher : public engine::Component, public IEndlessRunListener {
public:
    void EndlessRunEnded(const EndlessRunResult& r) override {
        ++calls;
        result = r;
    }
    int calls = 0;
    std::optional<EndlessRunResult> result;
};

class EndOfRunTest : public EndlessTest {
protected:
    // Drives an autoplayed run on Earth to its end with the best distance set before it to `oldBest`.
    EndlessRunResult Run(float oldBest) {
        engine->LoadSceneNow("Loading");
        engine::Ref<AutoplaySession> session = AutoplaySession::Begin();
        session->endlessMap = "Earth";
        session->carName = "Mini";
        // The score record can be written only once the data manager is ready, and the old best
        // has to be in place before the drive is measured against it. EXPECT is used because the
        // ASSERT macros cannot return from a function that has a value to give back.
        EXPECT_TRUE(StepUntil([&] { return DataManager::IsManagerActive() && DataManager::Instance()->IsReady(); }, 60));
        DataManager::Instance()->GetData<ScoreData>()->GetScoreData(MapType::Earth).maxDistance = oldBest;
        EXPECT_TRUE(StepUntil([&] { return engine->ActiveSceneName() == "GameScene"; }, 60));
        // Made once the game scene is active, so it is there for the run whose end it waits for.
        auto* catcher = engine::GameObject::Create("Catcher")->AddComponent<ResultCatcher>();
        EXPECT_TRUE(StepUntil([&] { return catcher->calls > 0; }, 600));
        EXPECT_EQ(catcher->calls, 1);
        // If no result came, a default one goes back, so the optional is not read while empty.
        return catcher->result.value_or(EndlessRunResult{});
    }
    static float Best() { return DataManager::Instance()->GetData<ScoreData>()->GetScoreData(MapType::Earth).maxDistance; }
};

TEST_F(EndOfRunTest, ARunPastTheOldBestIsAHighScoreAndBecomesTheBest) {
    EndlessRunResult result = Run(0);
    EXPECT_GT(result.distance, 20);
    EXPECT_TRUE(result.isHighScore);
    // The record is a float and the result whole metres, so the record's fraction is cut off
    // before they are compared.
    EXPECT_EQ(int(Best()), result.distance);
    EXPECT_EQ(result.carName, "Mini");
    EXPECT_GT(result.drawDistance, 0);
    EXPECT_FALSE(engine->FindObjectOfType<CarController>()->maxDistIndicator) << "no marker before a first best";
}

TEST_F(EndOfRunTest, ARunShortOfTheOldBestKeepsIt) {
    // A best far beyond what this drive covers, so the run must fall short of it.
    EndlessRunResult result = Run(50000);
    EXPECT_FALSE(result.isHighScore);
    EXPECT_EQ(Best(), 50000);
    CarController* car = engine->FindObjectOfType<CarController>();
    ASSERT_NE(car, nullptr);
    ASSERT_TRUE(car->maxDistIndicator) << "the best-distance marker";
    // The marker stands the best distance away from where the car started, not from the world's
    // origin.
    EXPECT_FLOAT_EQ(car->maxDistIndicator->transform().position().x, car->startPosition.x + 50000);
}

// Every task of the shipped document that counts runs has heard of this one, and only the Mini's car task.
TEST_F(EndOfRunTest, TheRunCountsForTheDistanceAndDrawingAchievements) {
    EndlessRunResult result = Run(0);
    AchievementManager* achievements = AchievementManager::Instance();
    int checked = 0;
    for (const TaskInfo& task : achievements->taskList) {
        const TaskParameter* car = task.GetTaskParameter("CarName");
        // Each case that goes on to the check fills this in, and the default case skips the check,
        // so it holds a value when it is dereferenced.
        std::optional<int> expected;
        switch (task.taskType) {
            case TaskTypes::DriveXMeters:
            case TaskTypes::DriveTotalXMeters: expected = result.distance; break;
            // A task without a car name counts for whichever car drives, while one naming a car
            // other than the Mini must still stand at 0.
            case TaskTypes::DriveXMetersWithYCar: expected = !car || car->Value == "Mini" ? result.distance : 0; break;
            case TaskTypes::DrawXMeters: expected = result.drawDistance; break;
            default: continue;
        }
        EXPECT_EQ(achievements->GetActiveTask(task.taskId)->currentValue, *expected) << task.taskKey;
        ++checked;
    }
    // Without this the test would pass on a list in which no task matched.
    EXPECT_GE(checked, 10);
}

}  // namespace
}  // namespace endless_test
