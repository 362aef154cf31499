/*
 * Checks how pointer input becomes road: where points are sampled, when a long stroke goes on as a
 * second line, how many lines may live and what ends, refuses or wipes a stroke. Input is scripted
 * frame by frame, the line controller turns it into line objects during the steps, and the tests
 * compare renderer, collider and total length. Further tests cover the star trail and its pool,
 * the revive line, the hint text and the stored form of a command. Step counts matter, since one
 * moving frame gives one point.
 */
#include "engine/core/Layers.h"
#include "engine/input/Input.h"
#include "engine/json/Record.h"
#include "engine/pool/Pools.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "game/drawing/HintMessage.h"
#include "tests/game/drawing/DrawingTest.h"

#include <cmath>
#include <fstream>

namespace velmora_test {
namespace {

using engine::Vector2;
using engine::Vector3;
using velmora::LineDrawController;

// Shift of a line's first point from the touch. It is about 0.79 units long (0.75 and 0.25), so
// the road starts a little behind and below the finger.
constexpr Vector2 kOffset{LineDrawController::FIRST_POINT_OFFSET_X, LineDrawController::FIRST_POINT_OFFSET_Y};

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

float Length(const std::vector<Vector2>& points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Vector2::Distance(points[i - 1], points[i]);
    return length;
}

using LineDraw = DrawingTest;

TEST_F(LineDraw, AStrokeBecomesARoadLineWithACollider) {
    velmora::GameManager::Instance();
    Step(1);  // the manager restores the stored map when it starts
    velmora::GameManager::Instance()->mapType = velmora::MapType::Mars;

    Stroke({{-5, 0}, {0, 2}, {5, 0}}, 20);

    ASSERT_EQ(Lines().size(), 1u);
    engine::GameObject* line = Lines()[0];
    int road = engine::Layers::NameToLayer("Road");
    EXPECT_EQ(line->name, "Line");
    EXPECT_EQ(line->tag, "Road");
    EXPECT_EQ(line->layer, road);
    EXPECT_FLOAT_EQ(line->transform().position().z, -3);

    engine::LineRenderer* renderer = RendererOf(line);
    EXPECT_EQ(renderer->material, lines->roadMaterials[1]) << "the road of the selected map";
    EXPECT_FLOAT_EQ(renderer->widthMultiplier, 0.5f);
    EXPECT_TRUE(renderer->useWorldSpace);
    EXPECT_EQ(renderer->textureMode, engine::LineTextureMode::Tile);
    ASSERT_EQ(renderer->positionCount(), 21) << "the held first frame, then one point per moving frame";
    ExpectNear(renderer->GetPosition(0).xy(), Vector2{-5, 0} + kOffset, "first point behind and below the touch");
    ExpectNear(renderer->positions().back().xy(), {5, 0}, "last point under the finger");

    engine::EdgeCollider2D* collider = ColliderOf(line);
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->gameObject()->name, "Collider");
    EXPECT_EQ(collider->gameObject()->tag, "Road");
    EXPECT_EQ(collider->gameObject()->layer, road);
    EXPECT_EQ(collider->sharedMaterial, lines->roadPhysicsMaterial);
    EXPECT_TRUE(collider->isActiveAndEnabled());
    // What is seen must be what holds the car up, so the collider has to match the renderer point
    // for point; it is flat, while the renderer also carries the depth of -3.
    ASSERT_EQ(collider->pointCount(), renderer->positionCount());
    for (int i = 0; i < renderer->positionCount(); ++i) {
        EXPECT_EQ(collider->points[size_t(i)], renderer->GetPosition(i).xy()) << "point " << i;
        EXPECT_FLOAT_EQ(renderer->GetPosition(i).z, -3) << "point " << i;
    }
    EXPECT_NEAR(lines->totalDrawDistance, Length(collider->points), 1e-3f);
    EXPECT_FALSE(lines->isMousePressed);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(LineDraw, ATapLeavesAnEmptyLineAndNoLength) {
    // A tap leaves no points, yet its line stays in the list and keeps its collider object, which
    // is not active.
    Script().Tap(ScreenOf({0, 0}));
    Step(3);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(RendererOf(Lines()[0])->positionCount(), 0);
    EXPECT_FALSE(ColliderOf(Lines()[0])->isActiveAndEnabled()) << "no shape without two points";
    EXPECT_EQ(lines->totalDrawDistance, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(LineDraw, AStrokeHeldStillDoesNotGrow) {
    // One press, 60 still frames and the lift make 62 steps. If each frame added a point, there
    // would be some 60 of them.
    Script().Press(ScreenOf({2, 3})).Wait(60).Release();
    Step(62);
    ASSERT_EQ(Lines().size(), 1u);
    engine::LineRenderer* renderer = RendererOf(Lines()[0]);
    ASSERT_EQ(renderer->positionCount(), 2) << "the moved first point, then the touch itself once";
    ExpectNear(renderer->GetPosition(0).xy(), Vector2{2, 3} + kOffset, "first");
    ExpectNear(renderer->GetPosition(1).xy(), {2, 3}, "second");
    EXPECT_NEAR(lines->totalDrawDistance, std::hypot(0.75f, 0.25f), 1e-3f);
}

// 1 held frame + 200 moving frames: 151 points, then the stroke goes on as a second line.
void CheckSplit(const std::vector<engine::GameObject*>& parts, Vector2 end) {
    // The stroke samples 201 points in all: 151 go to the first line and 50 to the second,
    // counting the offset point it starts with.
    ASSERT_EQ(parts.size(), 2u);
    engine::LineRenderer* first = parts[0]->GetComponent<engine::LineRenderer>();
    engine::LineRenderer* second = parts[1]->GetComponent<engine::LineRenderer>();
    EXPECT_EQ(first->positionCount(), LineDrawController::MAX_LINE_POINT_COUNT + 1);
    // The second line starts from the end of the first, not from the touch, so the offset is added
    // to that point.
    ExpectNear(second->GetPosition(0).xy(), first->positions().back().xy() + kOffset, "continues near the end");
    ExpectNear(second->positions().back().xy(), end, "follows the finger to the end");
    EXPECT_EQ(second->positionCount(), 50);
}

TEST_F(LineDraw, ALongStrokeSplitsAt151PointsAndHintsOnlyTheFirstTimeEver) {
    velmora::DataManager::Instance();
    Step(1);
    auto common = velmora::DataManager::Instance()->GetData<velmora::CommonData>();
    ASSERT_TRUE(common);
    ASSERT_FALSE(common->isMaxLineTweenShowed);

    Stroke({{-15, -5}, {15, 5}}, 200);
    CheckSplit(Lines(), {15, 5});
    EXPECT_EQ(HintCount("ui.tween.multipledraw"), 1);
    EXPECT_TRUE(common->isMaxLineTweenShowed);

    // Six seconds outlast the 5 second gap that the blocker hint keeps, so a hint held back now
    // points to the stored flag and not to the time.
    StepSeconds(6);
    lines->ClearAllLines("Menu");
    Step(1);
    Stroke({{-15, 5}, {15, -5}}, 200);
    EXPECT_EQ(Lines().size(), 2u) << "split again";
    EXPECT_EQ(HintCount("ui.tween.multipledraw"), 1) << "never a second time";
}

TEST_F(LineDraw, AMouseStrokeStartsAtThePressAndSplitsLikeAFinger) {
    auto mouse = engine::ScriptedInput::Install(engine::ScriptedInput::Pointer::Mouse);
    // The drag has no held frame: the press itself gives the first point, and the stroke must
    // still split at the same count.
    mouse->Drag({ScreenOf({-15, -5}), ScreenOf({15, 5})}, 200);
    Step(203);
    std::vector<engine::GameObject*> parts = Lines();
    ASSERT_EQ(parts.size(), 2u);
    ExpectNear(RendererOf(parts[0])->GetPosition(0).xy(), Vector2{-15, -5} + kOffset, "sampled on the press");
    EXPECT_EQ(RendererOf(parts[0])->positionCount(), LineDrawController::MAX_LINE_POINT_COUNT + 1);
    ExpectNear(RendererOf(parts[1])->GetPosition(0).xy(), RendererOf(parts[0])->positions().back().xy() + kOffset,
               "continues near the end");
    EXPECT_FALSE(lines->isMousePressed);
}

TEST_F(LineDraw, TheTenthStrokeLeavesNineLines) {
    std::vector<engine::Ref<engine::GameObject>> drawn;
    for (int i = 0; i < 9; ++i) {
        Stroke({{-15.0f + 3 * i, 0}, {-13.0f + 3 * i, 1}}, 5);
        drawn.emplace_back(Lines().back());
    }
    ASSERT_EQ(Lines().size(), 9u);

    // The limit is applied when a stroke begins, not when it ends: with the finger just down, the
    // tenth line is in the list and the oldest is gone.
    Script().Press(ScreenOf({10, -4}));
    Step(1);  // the tenth begins
    EXPECT_EQ(Lines().size(), 9u);
    EXPECT_FALSE(drawn[0]) << "the oldest went at once";
    EXPECT_TRUE(drawn[1]);
    Script().Path({ScreenOf({12, -3})}, 5).Release();
    Step(6);

    Stroke({{10, 4}, {12, 5}}, 5);
    EXPECT_EQ(Lines().size(), 9u);
    EXPECT_FALSE(drawn[1]);
}

TEST_F(LineDraw, TwoFingersWipeEveryLine) {
    for (float y : {-4.0f, 0.0f, 4.0f}) Stroke({{-5, y}, {5, y}}, 10);
    // Copied, because the wipe empties the controller's list; the copies then show whether each
    // line was destroyed.
    std::vector<engine::Ref<engine::GameObject>> drawn(lines->lineList.begin(), lines->lineList.end());
    ASSERT_EQ(drawn.size(), 3u);

    using K = engine::InputEvent::Kind;
    // Both fingers land in the same frame, which must count as the wipe and not begin a stroke.
    Script().Together({engine::InputEvent::Finger(K::FingerDown, 0, ScreenOf({-3, 2})),
                       engine::InputEvent::Finger(K::FingerDown, 1, ScreenOf({3, 2}))});
    Step(1);
    for (const auto& line : drawn) EXPECT_FALSE(line);
    Script().Wait(5).Together({engine::InputEvent::Finger(K::FingerUp, 0, ScreenOf({-3, 2})),
                               engine::InputEvent::Finger(K::FingerUp, 1, ScreenOf({3, 2}))});
    Step(7);
    EXPECT_TRUE(Lines().empty());
    EXPECT_FALSE(lines->isMousePressed);
}

TEST_F(LineDraw, RefusedInputDrawsNothing) {
    struct Case {
        const char* name;
        void (*refuse)(LineDrawController&);
    };
    const Case cases[] = {
        {"drawing switched off", [](LineDrawController& c) { c.isEnabled = false; }},
        {"pointer over the interface",
         [](LineDrawController&) { engine::Input::SetPointerOverUiQuery([](int) { return true; }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with nothing drawn and both refusals undone, then applies its own;
        // otherwise the first would still hold in the second.
        lines->ResetLineDrawController();
        lines->isEnabled = true;
        engine::Input::SetPointerOverUiQuery({});
        c.refuse(*lines);
        Stroke({{-5, 0}, {5, 0}}, 10);
        EXPECT_TRUE(Lines().empty());
        EXPECT_EQ(lines->totalDrawDistance, 0);
    }
}

TEST_F(LineDraw, ThePointerReachingTheInterfaceEndsTheStroke) {
    bool overUi = false;
    // The query reads the flag by reference, so the test can move the pointer over the interface
    // in the middle of a stroke.
    engine::Input::SetPointerOverUiQuery([&overUi](int) { return overUi; });
    Script().Press(ScreenOf({-5, 0})).Path({ScreenOf({0, 0})}, 10);
    // One press, 10 moving frames and one more: the script has run out but never lifts the finger,
    // so only the interface can end the stroke.
    Step(12);
    ASSERT_TRUE(lines->isMousePressed);
    overUi = true;
    Step(1);
    EXPECT_FALSE(lines->isMousePressed);
    EXPECT_GT(lines->totalDrawDistance, 4) << "the stroke so far is counted";
}

TEST_F(LineDraw, ResetDestroysAtOnceAndClearAtTheEndOfTheFrame) {
    Stroke({{-5, 0}, {5, 0}}, 10);
    // No lift here: the second stroke is still open when the lines are cleared, which lets the
    // test see that clearing ends it and adds its length.
    Script().Press(ScreenOf({-5, 3})).Path({ScreenOf({5, 3})}, 10);
    Step(12);
    std::vector<engine::Ref<engine::GameObject>> drawn(lines->lineList.begin(), lines->lineList.end());
    ASSERT_EQ(drawn.size(), 2u);
    float before = lines->totalDrawDistance;

    lines->ClearAllLines("Menu");
    EXPECT_GT(lines->totalDrawDistance, before) << "the open stroke ends and counts";
    EXPECT_FALSE(lines->isMousePressed);
    EXPECT_TRUE(lines->lineList.empty());
    EXPECT_TRUE(drawn[0]) << "destroyed at the end of the frame";
    Step(1);
    EXPECT_FALSE(drawn[0]);
    EXPECT_FALSE(drawn[1]);

    // The finger is still down from the open stroke and has to lift before another can begin.
    Script().Release();
    Step(1);
    Stroke({{-5, 0}, {5, 0}}, 10);
    engine::Ref<engine::GameObject> last = Lines().back();
    lines->isTweenActive = lines->isBlocked = true;
    lines->lineCommandList.push_back({});
    lines->SetAsTutorialMode();
    // No step comes between this and the checks, so a reset that waited for the end of the frame
    // would fail.
    lines->ResetLineDrawController();
    EXPECT_FALSE(last) << "destroyed at once";
    EXPECT_TRUE(lines->lineList.empty());
    EXPECT_EQ(lines->totalDrawDistance, 0);
    EXPECT_FALSE(lines->isTweenActive || lines->isBlocked || lines->isTutorialMode);
    EXPECT_TRUE(lines->lineCommandList.empty());
}

TEST_F(LineDraw, TheStarTrailComesFromItsPoolAndGoesBack) {
    engine::PoolSettings settings;
    settings.prefab = engine::Resources::Load<engine::Prefab>("Prefabs/LineDrawStar");
    ASSERT_TRUE(settings.prefab);
    engine::Pool& pool = engine::Pools::Get().Create("Pool_LineDrawStar", settings);

    Script().Press(ScreenOf({-10, 0})).Path({ScreenOf({10, 0})}, 90).Release();
    // 61 frames are about one second, and the stroke of 90 moving frames is still going on. At one
    // star in 0.1 s and 0.75 s for each, about 7.5 are out at once, hence 6 to 8.
    Step(61);
    std::vector<engine::ParticleSystem*> stars = engine->FindObjectsOfType<engine::ParticleSystem>();
    // One star at most every 0.1 s, each kept for 0.75 s.
    EXPECT_GE(stars.size(), 6u);
    EXPECT_LE(stars.size(), 8u);
    EXPECT_EQ(pool.SpawnedCount(), int(stars.size()));
    for (engine::ParticleSystem* star : stars) {
        EXPECT_FLOAT_EQ(star->transform().position().z, 3);
        EXPECT_TRUE(star->isPlaying() || star->time() > 0) << "played when placed";
    }
    // About 31 frames of the script are left and the last star needs 45 more, 76 in all, so 90 are
    // enough.
    Step(90);
    EXPECT_EQ(pool.SpawnedCount(), 0) << "every star went back";

    lines->isMockup = true;
    // 33 steps are 0.55 s, less than a star's 0.75 s, so a star placed during the stroke would
    // still be counted.
    Stroke({{-10, 3}, {10, 3}}, 30);
    EXPECT_EQ(pool.SpawnedCount(), 0) << "a demonstration screen has no stars";
}

TEST_F(LineDraw, TheReviveLineLiesUnderTheRevivePointInTheMapsLook) {
    velmora::GameManager::Instance();
    Step(1);
    velmora::GameManager::Instance()->mapType = velmora::MapType::StoneAge;
    Stroke({{-5, 0}, {5, 0}}, 10);

    // A revive point at height 4 puts the line at 4 - 2.5 = 1.5. It joins the list behind the
    // drawn line, which is why the last entry is taken.
    lines->AddReviveLineToPosition({-2, 4, 0});
    ASSERT_EQ(Lines().size(), 2u);
    engine::GameObject* revive = Lines().back();
    ExpectNear(revive->transform().position().xy(), {-2, 1.5f}, "2.5 below the revive point");
    EXPECT_EQ(revive->GetComponent<engine::LineRenderer>()->material, lines->roadMaterials[2]);
    engine::EdgeCollider2D* collider = ColliderOf(revive);
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->gameObject()->layer, engine::Layers::NameToLayer("Road"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(LineDraw, SamplingWithoutALineIsReported) {
    lines->DrawingLine({0, 0, 0}, false);
    EXPECT_TRUE(log.Contains("LineRenderer is null", engine::LogLevel::Error));
}

TEST(HintMessage, ShowsTheKeyThroughTheMessageTemplateWhenThereIsACanvas) {
    TempDir root;
    std::filesystem::create_directories(root.path() / "Prefabs");
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the template is loaded from it.
    std::ofstream(root.path() / "Prefabs/TweenMessage.json")
        << R"({"name": "TweenMessage", "components": [{"type": "RectTransform"}, {"type": "Text"}]})";
    engine::LogCapture log;
    engine::Engine running;
    engine::RegisterEngineComponents();
    engine::Resources::SetRoot(root.path());

    velmora::ShowHintMessage("ui.tween.drawblocker");
    EXPECT_TRUE(log.Contains("Hint message: ui.tween.drawblocker", engine::LogLevel::Info)) << "logged without a canvas";

    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    velmora::ShowHintMessage("ui.tween.drawlimitreached");
    auto* text = canvas->GetComponentInChildren<engine::Text>();
    ASSERT_NE(text, nullptr);
    // No translations are set up in this test, so the text is the key itself.
    EXPECT_EQ(text->text, "ui.tween.drawlimitreached");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(LineCommandInfo, StoresItsCommandByName) {
    velmora::LineCommandInfo info{velmora::LineCommandType::Move, 1.5f, 2, -3, 0.25f};
    std::string json = engine::ToJson(info);
    EXPECT_NE(json.find("\"command\":\"Move\""), std::string::npos) << json;
    velmora::LineCommandInfo back;
    // Only two fields are given; reading must accept a record with the others left out.
    ASSERT_TRUE(engine::FromJson(R"({"command":"Clear","posX":4})", back));
    EXPECT_EQ(back.command, velmora::LineCommandType::Clear);
    EXPECT_FLOAT_EQ(back.posX, 4);
}

}  // namespace
}  // namespace velmora_test
