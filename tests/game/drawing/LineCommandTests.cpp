// The line controller records each stroke step with the fixed step it came after, and a recorded list
// played back by another controller builds the same road at the same steps, with no finger at all.
#include "game/drawing/StrokeDemonstration.h"
#include "tests/game/drawing/DrawingTest.h"

#include <gtest/gtest.h>

namespace velmora_test {
namespace {

using velmora::LineCommandInfo;
using velmora::LineCommandType;

class LineCommands : public DrawingTest {
protected:
    std::vector<std::vector<engine::Vector2>> RoadPoints() const {
        std::vector<std::vector<engine::Vector2>> roads;
        for (engine::GameObject* line : Lines()) {
            auto* edge = ColliderOf(line);
            roads.push_back(edge ? edge->points : std::vector<engine::Vector2>{});
        }
        return roads;
    }
};

TEST_F(LineCommands, AStrokeIsRecordedAsBeginMovesAndEndAtRisingSteps) {
    lines->ResetLineDrawController();
    Step(5);
    Stroke({{-4, 0}, {-2, 1}, {0, 1}, {2, 0}}, 6);
    const std::vector<LineCommandInfo>& list = lines->lineCommandList;
    ASSERT_GE(list.size(), 4u);
    EXPECT_EQ(list.front().command, LineCommandType::Begin);
    EXPECT_EQ(list.back().command, LineCommandType::End);
    EXPECT_GE(list.front().step, 5u) << "steps count from the drive's set-up";
    for (size_t i = 1; i < list.size(); ++i) EXPECT_GE(list[i].step, list[i - 1].step);
    size_t moves = std::count_if(list.begin(), list.end(), [](const LineCommandInfo& c) { return c.command == LineCommandType::Move; });
    EXPECT_EQ(moves, ColliderOf(Lines().back())->points.size()) << "a move for each road point";
    lines->ClearAllLines("Menu");
    EXPECT_EQ(lines->lineCommandList.back().command, LineCommandType::Clear);
    lines->SetAsTutorialMode();
    EXPECT_TRUE(lines->lineCommandList.empty());
}

TEST_F(LineCommands, PlayedBackCommandsBuildTheSameRoadAtTheSameStepsAndIgnoreTheFinger) {
    lines->ResetLineDrawController();
    Stroke({{-6, -2}, {-3, -1}, {0, 0}, {3, 2}}, 8);
    Stroke({{4, 2}, {8, 2}}, 4);
    std::vector<LineCommandInfo> recorded = lines->lineCommandList;
    auto road = RoadPoints();
    uint32_t lastStep = recorded.back().step;

    lines->ResetLineDrawController();
    EXPECT_TRUE(Lines().empty());
    lines->PlayCommands(recorded);
    EXPECT_TRUE(lines->IsPlayingBack());
    velmora::ScriptStroke(Script(), *camera, {{-8, 5}, {8, 5}}, 10);  // a finger during playback draws nothing
    while (lines->driveStep <= lastStep) Step();
    Step(15);
    EXPECT_EQ(RoadPoints(), road);
    ASSERT_EQ(lines->lineCommandList.size(), recorded.size());
    for (size_t i = 0; i < recorded.size(); ++i) EXPECT_EQ(lines->lineCommandList[i].step, recorded[i].step) << i;
    lines->ResetLineDrawController();
    EXPECT_FALSE(lines->IsPlayingBack()) << "a new set-up gives the finger back";
}

// A tutorial's demonstration draws the shipped recorded stroke over and over with a mockup controller of its
// own: its lines are road to look at only (no colliders, no length), and they go with the demonstration.
TEST_F(LineCommands, ADemonstrationDrawsTheRecordedStrokeAndTouchesNothing) {
    ASSERT_FALSE(velmora::StrokeDemonstration::ReadStroke(velmora::StrokeDemonstration::DEFAULT_STROKE).empty());
    engine::GameObject* screen = engine::GameObject::Create("Tutorial");
    auto* demo = screen->AddComponent<velmora::StrokeDemonstration>();
    Step(60);
    auto* mockup = screen->GetComponent<velmora::LineDrawController>();
    ASSERT_NE(mockup, nullptr);
    EXPECT_TRUE(mockup->isMockup);
    std::vector<engine::GameObject*> drawn;
    for (const auto& line : mockup->lineList)
        if (line) drawn.push_back(line.Get());
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_GT(RendererOf(drawn[0])->positionCount(), 10);
    EXPECT_EQ(ColliderOf(drawn[0]), nullptr) << "a demonstration's road holds nothing up";
    EXPECT_EQ(mockup->totalDrawDistance, 0);
    EXPECT_TRUE(Lines().empty()) << "the scene's own controller drew nothing";
    StepSeconds(demo->loopSeconds);
    size_t alive = std::count_if(mockup->lineList.begin(), mockup->lineList.end(), [](const auto& l) { return bool(l); });
    EXPECT_EQ(alive, 1u) << "each loop starts the stroke afresh";
    engine::Ref<engine::GameObject> line(mockup->lineList.back());
    engine::Destroy(screen);
    Step(2);
    EXPECT_FALSE(line) << "the demonstration's lines go with it";
}

}  // namespace
}  // namespace velmora_test
