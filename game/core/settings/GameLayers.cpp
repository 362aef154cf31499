/*
 * Registers the game's layer names with the engine and then narrows which layers collide in the
 * running physics world. Four layers get a full rule through MeetOnly. Car, Road, Coin and
 * Obstacle get none of their own, so pairs among those four keep whatever the world already had.
 */
#include "game/core/settings/GameLayers.h"

#include "engine/core/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/settings/VelmoraConstants.h"

namespace velmora {
namespace {

// Leaves `layer` meeting only the layers listed.
void MeetOnly(engine::PhysicsWorld& world, int layer, std::initializer_list<int> others) {
    // Everything is ignored first, the layer itself included, so a layer that should meet its own
    // kind must be listed, as CarMockup is.
    for (int other = 0; other < engine::Layers::Count; ++other) world.IgnoreLayerCollision(layer, other, true);
    for (int other : others) world.IgnoreLayerCollision(layer, other, false);
}

}  // namespace

void DefineGameLayers() {
    using C = VelmoraConstants;
    engine::Layers::Define(GameLayers::Car, C::LAYER_CAR);
    engine::Layers::Define(GameLayers::CarMockup, C::LAYER_CAR_MOCKUP);
    engine::Layers::Define(GameLayers::Road, C::LAYER_ROAD);
    engine::Layers::Define(GameLayers::RoadMockup, C::LAYER_ROAD_MOCKUP);
    engine::Layers::Define(GameLayers::Coin, C::LAYER_COIN);
    engine::Layers::Define(GameLayers::Obstacle, C::LAYER_OBSTACLE);
    engine::Layers::Define(GameLayers::Magnet, C::LAYER_MAGNET);
    engine::Layers::Define(GameLayers::Character, C::LAYER_CHARACTER);

    engine::PhysicsWorld& world = engine::PhysicsWorld::Get();
    MeetOnly(world, GameLayers::Magnet, {GameLayers::Coin});
    MeetOnly(world, GameLayers::CarMockup, {GameLayers::CarMockup, GameLayers::RoadMockup});
    // CarMockup is listed again because this call first ignores all layers, which would otherwise
    // clear the pair allowed just above.
    MeetOnly(world, GameLayers::RoadMockup, {GameLayers::CarMockup});
    // Layer 0 lies outside GameLayers, whose numbers start at 8.
    MeetOnly(world, GameLayers::Character, {0, GameLayers::Road, GameLayers::Obstacle});
}

}  // namespace velmora
