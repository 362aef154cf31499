#pragma once
// The game's layers: named once for documents, and which of them meet in the running physics world.
namespace velmora {

struct GameLayers {
    static constexpr int Car = 8;
    static constexpr int CarMockup = 9;
    static constexpr int Road = 10;
    static constexpr int RoadMockup = 11;
    static constexpr int Coin = 12;
    static constexpr int Obstacle = 13;
    static constexpr int Magnet = 14;
    static constexpr int Character = 15;
};

// Names the layers (VelmoraConstants::LAYER_*) and sets the running engine's collision matrix: the magnet
// field only reaches pickups, the driver meets the ground but not the car it sits in (nor itself), and the
// demonstration car and road only meet each other.
void DefineGameLayers();

}  // namespace velmora
