// The shipped car, pickup and test ground templates load without a complaint, their pictures rasterise,
// and every car is put together the way the car controller expects.
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/Display.h"
#include "game/level/InventoryItemController.h"
#include "game/vehicle/CarFlipController.h"
#include "game/vehicle/CarMagnetController.h"
#include "tests/game/vehicle/VehicleTest.h"

#include <gtest/gtest.h>

namespace vehicle_test {
namespace {

// Loads the real templates by path and checks that their parts are wired to each other, tagged and
// layered as the controllers expect, and that their pictures yield pixels. The objects are
// instantiated directly and no frame is stepped, so what is checked is the template as loaded,
// before any simulation has touched it. Errors gather in the fixture's log, which is not emptied
// between the cars of a loop, so one bad template also fails the cars after it.
class ContentTest : public VehicleTest {
protected:
    // Runs after the base fixture's constructor, so the codec installed there is removed before
    // the SDL ones take its place.
    ContentTest() {
        engine::ImageCodec::Install(nullptr);  // the real pictures, not the fixture's blanks
        engine::InstallSdlCodecs();
    }
    static void ExpectSpritesDrawn(GameObject& root) {
        // The argument true takes in inactive children as well, so a picture that is hidden at
        // first is checked too.
        for (auto* sprite : root.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            // A failed ASSERT leaves only this helper, not the test that called it; the sprites
            // after it are then not looked at.
            ASSERT_TRUE(sprite->sprite) << sprite->name();
            EXPECT_GT(sprite->sprite->size().x, 0.2f) << sprite->name() << ": drawn at its own size";
            engine::Bitmap pixels = sprite->sprite->texture->PixelsAt(0);
            EXPECT_GT(pixels.width, 0) << sprite->name() << " rasterises";
        }
    }
};

TEST_F(ContentTest, EveryCarIsWholeAndDrawn) {
    for (const CarInfo& info : GameManager::Instance()->firebaseSettings.CarInfoList) {
        SCOPED_TRACE(info.PrefabName);
        GameObject* car = engine::Instantiate("Prefabs/Cars/" + info.PrefabName);
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << Errors();
        EXPECT_EQ(car->tag, VelmoraConstants::TAG_CAR);
        EXPECT_EQ(car->layer, engine::Layers::NameToLayer(VelmoraConstants::LAYER_CAR));
        auto* controller = car->GetComponent<CarController>();
        ASSERT_NE(controller, nullptr);
        for (auto* joint : {controller->frontWheel.Get(), controller->backWheel.Get()}) ASSERT_NE(joint, nullptr);
        EXPECT_EQ(controller->frontWheel->connectedBody.Get(), controller->frontWheelRigidody.Get());
        EXPECT_EQ(controller->backWheel->connectedBody.Get(), controller->backWheelRigidody.Get());
        // The cars drive towards positive x, so the front joint must have the larger anchor.
        // Swapped joints would give each wheel the other's settings.
        EXPECT_GT(controller->frontWheel->anchor.x, controller->backWheel->anchor.x) << "the front wheel is in front";
        // GetComponent returns the first match, so the order of the colliders in the template
        // matters: a solid one placed before the sensor would be found here instead.
        auto* sensor = car->GetComponent<engine::Collider2D>();
        ASSERT_NE(sensor, nullptr);
        EXPECT_TRUE(sensor->isTrigger) << "the body's first collider is the roof sensor";
        for (auto* wheel : {controller->frontWheelRigidody.Get(), controller->backWheelRigidody.Get()}) {
            EXPECT_EQ(wheel->gameObject()->tag, VelmoraConstants::TAG_WHEEL);
            EXPECT_NE(wheel->GetComponent<engine::CircleCollider2D>(), nullptr);
        }
        EXPECT_NE(car->GetComponent<CarFlipController>(), nullptr);
        EXPECT_NE(controller->carMagnetController.Get(), nullptr);
        EXPECT_NE(car->transform().Find("DriverSeat"), nullptr) << "where the driver will sit";
        // Suspension is optional, but its joint and its body come together: a car has both or
        // neither.
        EXPECT_EQ(bool(controller->suspension), bool(controller->suspensionRigidody));
        ExpectSpritesDrawn(*car);
        engine::DestroyImmediate(car);
    }
}

TEST_F(ContentTest, PickupsAndTheTestGroundLoadCleanly) {
    // The first entry names std::pair so that the list has an element type, which the second,
    // plain braces, then takes on.
    for (auto [path, type] : {std::pair{"Prefabs/Pickups/Coin", InventoryItemType::Coin}, {"Prefabs/Pickups/Fuel", InventoryItemType::Fuel}}) {
        GameObject* pickup = engine::Instantiate(path);
        ASSERT_NE(pickup, nullptr);
        auto* item = pickup->GetComponent<InventoryItemController>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->itemType, type);
        EXPECT_TRUE(pickup->GetComponent<engine::Collider2D>()->isTrigger);
        ExpectSpritesDrawn(*pickup);
    }
    GameObject* ground = engine::Instantiate("Prefabs/TestGround");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << Errors();
    ExpectSpritesDrawn(*ground);
    auto find = [](const char* tag) { return engine::Engine::Current().FindGameObjectsWithTag(tag).size(); };
    // Exactly one start and one revive point, since a lookup by tag would have no way to choose
    // between two. Roads and pickups are checked by a minimum, so the ground can grow without a
    // change here.
    EXPECT_EQ(find(VelmoraConstants::TAG_START_POINT), 1u);
    EXPECT_EQ(find(VelmoraConstants::TAG_REVIVE_POINT), 1u);
    EXPECT_GE(find(VelmoraConstants::TAG_ROAD), 2u);
    EXPECT_GE(ground->GetComponentsInChildren<InventoryItemController>().size(), 10u);
}

}  // namespace
}  // namespace vehicle_test
