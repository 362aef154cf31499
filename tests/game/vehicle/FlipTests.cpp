// Flips: counted from the rotation every 0.2 s, paid in coins through the inventory, once per turn.
#include "game/vehicle/CarFlipController.h"
#include "game/vehicle/CarMagnetController.h"
#include "game/vehicle/FlipReport.h"
#include "game/core/tweens/TweenUI.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/game/vehicle/VehicleTest.h"

#include "engine/physics/CircleCollider2D.h"

#include <gtest/gtest.h>

namespace vehicle_test {
namespace {

// Turns a bare object by hand and watches the flip controller gather the rotation, count flips,
// pay coins and announce them. The controller looks at the rotation only every 0.2 s, which is 12
// frames, so Turn splits each rotation into parts and waits out one check after each. Coins go to
// the shared inventory and add up over a whole test, whereas ResetController starts the flip count
// again. Later tests use a falling car, a message on a canvas and, without this fixture, the
// magnet.
class FlipTest : public VehicleTest {
protected:
    void SetUp() override {
        flips = GameObject::Create("Car")->AddComponent<CarFlipController>();
        Step();
    }
    // Turns the car by `degrees` (counter-clockwise positive) in steps the checks can follow.
    void Turn(float degrees) {
        // Parts of 60 degrees stay well below 180, beyond which a check could not tell a turn from
        // a shorter one the other way. Turn(280) goes 60, 60, 60, 60 and then the remaining 40;
        // Turn(-280) does the same with negative parts.
        const float step = degrees > 0 ? 60.0f : -60.0f;
        for (float done = 0; std::fabs(done) < std::fabs(degrees) - 1e-3f; done += step) {
            float part = std::fabs(degrees - done) < std::fabs(step) ? degrees - done : step;
            flips->transform().SetRotation(flips->transform().rotation() + part);
            Step(12);  // one check
        }
    }
    CarFlipController* flips = nullptr;
};

TEST_F(FlipTest, AFrontFlipPaysTwentyFiveAfterThreeQuartersOfATurnAndABackFlipFifty) {
    // 260 stays just below the 270 of three quarters, and the 20 that follow take it to 280, just
    // past.
    Turn(260);
    EXPECT_EQ(flips->GetFlipCount(), 0);
    Turn(20);
    EXPECT_EQ(flips->GetFlipCount(), 1);
    EXPECT_EQ(Coins(), 25);
    flips->ResetController();
    flips->transform().SetRotation(0);
    Turn(-280);
    // One again and not two, because the reset cleared the count; the coins of the front flip
    // remain, hence the sum below.
    EXPECT_EQ(flips->GetFlipCount(), 1);
    EXPECT_EQ(Coins(), 25 + 50);
}

TEST_F(FlipTest, TurningBackDoesNotReArmAFlipOnlyAFurtherFullTurnDoes) {
    Turn(280);
    EXPECT_EQ(flips->GetFlipCount(), 1);
    // Brings the rotation back to where it began. That undoes the first turn and is no back flip,
    // so the 50 coins at the end are two front flips at 25.
    Turn(-280);
    Turn(280);
    EXPECT_EQ(flips->GetFlipCount(), 1) << "forwards to 270 again earns nothing";
    Turn(360);  // the total passes 540 once, then 450 again
    EXPECT_EQ(flips->GetFlipCount(), 2);
    EXPECT_EQ(Coins(), 50);
}

TEST_F(FlipTest, WhileDisabledRotationIsNotGathered) {
    flips->EnableFlipController(false);
    Turn(300);
    EXPECT_EQ(flips->totalAngle, CarFlipController::kInitialTotalAngle);
    flips->EnableFlipController(true);
    // Had the 300 degrees been gathered while disabled, these 30 would make 330, past the 270 that
    // pays.
    Turn(30);  // measured from the last stored rotation: 330 turns in one check, seen as -30
    EXPECT_EQ(flips->GetFlipCount(), 0);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(FlipTest, TheCoinsOfAFlipReachTheCarsCounter) {
    // The fixture's own controller goes first, so only the car's can pay into the inventory.
    engine::DestroyImmediate(flips->gameObject());
    CarController* car = MakeCar("Mini", {0, 30, 0});  // high in the air: a long way to fall
    auto* carFlips = car->GetComponent<CarFlipController>();
    ASSERT_NE(carFlips, nullptr);
    // At 720 degrees a second a check sees about 144 degrees, still under 180, and three quarters
    // of a turn take under 0.4 s, well within the limit of 1.5.
    car->carRigidbody->SetAngularVelocity(720);
    ASSERT_TRUE(StepUntil([carFlips] { return carFlips->GetFlipCount() > 0; }, 1.5));
    EXPECT_EQ(car->GetCollectedCoins(), carFlips->flipPrice);
}

// A component, so that it can be found in the scene, and an IFlipReportUI, so that a flip can be
// reported to it; it only counts the calls.
struct FlipCounterWidget : engine::Component, IFlipReportUI {
    int reported = 0;
    void ReportFlip() override { ++reported; }
};

TEST_F(FlipTest, AFlipFloatsItsGreenMessageForThreeSecondsAndTellsTheTargetWidget) {
    // Has to exist before the flip, because the message is placed on a canvas.
    GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    auto* widget = GameObject::Create("Targets")->AddComponent<FlipCounterWidget>();
    Turn(280);
    ASSERT_EQ(flips->GetFlipCount(), 1);
    EXPECT_EQ(widget->reported, 1);
    auto* message = engine::Engine::Current().FindObjectOfType<TweenUI>();
    ASSERT_NE(message, nullptr) << "the message template on the canvas";
    EXPECT_EQ(message->Text()->text, "Front Flip +25 Coins");
    EXPECT_GT(message->Text()->color.g, message->Text()->color.r) << "green";
    EXPECT_FLOAT_EQ(message->fadeDuration, 3);
    EXPECT_FLOAT_EQ(message->moveDuration, 3);
    // A Ref turns false once its object is destroyed, where the plain pointer would dangle and
    // could not be asked.
    engine::Ref<TweenUI> shown = message;
    StepSeconds(2.5);
    EXPECT_TRUE(shown) << "still fading";
    StepSeconds(1);
    EXPECT_FALSE(shown) << "gone once faded";

    flips->ResetController();
    flips->transform().SetRotation(0);
    Turn(-280);
    EXPECT_EQ(widget->reported, 2);
    // The first message is gone by now, so the one found belongs to the back flip.
    message = engine::Engine::Current().FindObjectOfType<TweenUI>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->Text()->text, "Back Flip +50 Coins");
}

TEST(MagnetTest, IsMadeOnceAsATriggerCircleOnTheMagnetLayer) {
    // Declared before the engine and therefore destroyed after it, so the directory lasts as long
    // as the engine runs.
    velmora_test::TempDir data;
    engine::Engine running;
    // The layers need their names before the magnet is made, or the lookup by name would not find
    // its layer.
    DefineGameLayers();
    auto* magnet = GameObject::Create("Car")->AddComponent<CarMagnetController>();
    magnet->EnableMagnet(true);
    magnet->EnableMagnet(true);
    magnet->EnableMagnet(false);
    magnet->Init();
    int fields = 0;
    // The magnet is switched off at this point, so inactive children have to be included or the
    // count could miss it.
    for (auto* circle : magnet->GetComponentsInChildren<engine::CircleCollider2D>(true)) {
        ++fields;
        EXPECT_EQ(circle->gameObject()->name, "magnet");
        EXPECT_EQ(circle->gameObject()->tag, VelmoraConstants::TAG_MAGNET);
        EXPECT_EQ(circle->gameObject()->layer, engine::Layers::NameToLayer(VelmoraConstants::LAYER_MAGNET));
        EXPECT_TRUE(circle->isTrigger);
        EXPECT_FLOAT_EQ(circle->radius, 8);
    }
    EXPECT_EQ(fields, 1);
    EXPECT_FALSE(magnet->IsMagnetOn());
    magnet->EnableMagnet(true);
    EXPECT_TRUE(magnet->IsMagnetOn());
}

}  // namespace
}  // namespace vehicle_test
