/*
 * Checks the road budget of a level: strokes are paid for in whole units, an overspent budget
 * stops drawing, and a car that then stalls or rolls back ends the level. The tests either hand
 * stroke lengths straight to the budget or draw a real stroke, which reaches it through the line
 * controller. Fakes for the car and the target display record the calls they receive, and the
 * fixture's line controller holds the flag that says the limit is reached.
 */
#include "game/drawing/DrawLimitCollaborators.h"
#include "game/drawing/DrawLimitController.h"
#include "game/core/settings/LevelFailReason.h"
#include "tests/game/drawing/DrawingTest.h"

#include <functional>

namespace velmora_test {
namespace {

using velmora::DrawLimitController;
using velmora::LevelFailReason;

// Stands in for the car: records how the level was ended.
class FakeCar : public engine::Component, public velmora::IDrawLimitCar {
public:
    float distance = 0;
    int endings = 0;
    LevelFailReason reason = LevelFailReason::Crash;
    int score = -1;
    bool succeeded = true;

    float GetDistance() const override { return distance; }
    void GameOverForTargetType(LevelFailReason failReason, int s, bool isSucceed) override {
        ++endings;
        reason = failReason;
        score = s;
        succeeded = isSucceed;
    }
};

class FakeTargetWidget : public engine::Component, public velmora::IDrawReportUI {
public:
    std::vector<int> reports;
    void ReportDraw(int amount) override { reports.push_back(amount); }
};

class DrawLimit : public DrawingTest {
protected:
    DrawLimitController* AddBudget(float target) {
        auto* budget = engine::GameObject::Create("GameTargetController")->AddComponent<DrawLimitController>();
        budget->target = target;
        return budget;
    }
    FakeCar* AddCar(float x) {
        engine::GameObject* body = engine::GameObject::Create("Car");
        body->tag = "Car";
        body->transform().SetPosition({x, 0});
        return body->AddComponent<FakeCar>();
    }
};

TEST_F(DrawLimit, StrokesCostTheirLengthRoundedUp) {
    struct Case {
        const char* name;
        std::vector<float> strokes;
        std::vector<float> remaining;
        std::vector<int> reported;
        bool spent;
    };
    // A length of 4.2 costs 5 and leaves 5; 5.1 costs 6 and leaves -1. Only a remainder below 0
    // counts as spent, so a stroke of 10 leaves 0 and drawing stays open.
    const Case cases[] = {
        {"4.2 then 5.1 overspend", {4.2f, 5.1f}, {5, -1}, {5, 6}, true},
        {"exactly the budget leaves 0 and one more stroke", {10.0f}, {0}, {10}, false},
    };
    auto* widget = engine::GameObject::Create("TargetUI")->AddComponent<FakeTargetWidget>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The line controller and the widget live through all cases, so the flag and the reports
        // of the case before must be wiped.
        lines->isDrawLimitReached = false;
        widget->reports.clear();
        DrawLimitController* budget = AddBudget(10);
        for (size_t i = 0; i < c.strokes.size(); ++i) {
            budget->LineDrawInput(c.strokes[i]);
            EXPECT_FLOAT_EQ(budget->target, c.remaining[i]) << "after stroke " << i;
            EXPECT_EQ(lines->isDrawLimitReached, c.spent && i + 1 == c.strokes.size()) << "after stroke " << i;
        }
        EXPECT_EQ(widget->reports, c.reported);
        engine::DestroyImmediate(budget->gameObject());
    }
}

TEST_F(DrawLimit, ARealStrokeSpendsTheBudgetAndThenNothingIsDrawn) {
    DrawLimitController* budget = AddBudget(3);
    // The line runs from just behind -4 to 4 and is between 8 and 9 units long, so it costs 9 and
    // leaves -6.
    Stroke({{-4, 0}, {4, 0}}, 20);
    EXPECT_FLOAT_EQ(budget->target, 3 - std::ceil(lines->totalDrawDistance));
    ASSERT_TRUE(lines->isDrawLimitReached);
    EXPECT_EQ(HintCount("ui.tween.drawlimitreached"), 0);

    // Lines from the first stroke keep their points, so only those added after this count are
    // looked at.
    size_t before = Lines().size();
    Stroke({{-4, 4}, {4, 4}}, 20);
    EXPECT_EQ(HintCount("ui.tween.drawlimitreached"), 1) << "once, not once a frame";
    for (size_t i = before; i < Lines().size(); ++i)
        EXPECT_EQ(RendererOf(Lines()[i])->positionCount(), 0) << "an empty stroke at most";
}

TEST_F(DrawLimit, TheStallWatchFailsACarBackWhereTheBudgetRanOut) {
    struct Case {
        const char* name;
        std::function<float(float seconds)> carX;  // where the car is after this long
        bool fails;
    };
    // The car starts at 10, where the budget runs out. Rolling back, it reaches 11.5 after 1.5 s,
    // passes 10 again at 2.25 s and is at 8.5 after 3 s, so it fails although it moves all the
    // time.
    const Case cases[] = {
        {"standing still", [](float) { return 10.0f; }, true},
        {"driving on", [](float t) { return 10 + 2 * t; }, false},
        {"rolling back", [](float t) { return t < 1.5f ? 10 + t : 11.5f - 2 * (t - 1.5f); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeCar* car = AddCar(c.carX(0));
        car->distance = 12.7f;
        DrawLimitController* budget = AddBudget(1);
        budget->LineDrawInput(2);
        for (int frame = 1; frame <= 180; ++frame) {
            Step(1);
            car->transform().SetPosition({c.carX(float(frame) / 60), 0});
        }
        EXPECT_EQ(car->endings, c.fails ? 1 : 0);
        if (c.fails) {
            EXPECT_EQ(car->reason, LevelFailReason::Draw);
            EXPECT_EQ(car->score, 12) << "the distance truncated";
            EXPECT_FALSE(car->succeeded);
        }
        engine::DestroyImmediate(budget->gameObject());
        engine::DestroyImmediate(car->gameObject());
    }
}

TEST_F(DrawLimit, WithoutACarOrWidgetTheBudgetStillCounts) {
    DrawLimitController* budget = AddBudget(1);
    // 1.5 rounds up to 2, so 1 - 2 leaves -1; the second that follows gives the stall watch time
    // to run with no car in the scene.
    budget->LineDrawInput(1.5f);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(budget->target, -1);
    EXPECT_TRUE(lines->isDrawLimitReached);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace velmora_test
