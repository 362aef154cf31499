/*
 * Chooses, stores and derives the random seeds of a drive. Start writes the chosen seed to the
 * GameManager and seeds engine::Random; Current and For read it back, so Start must run first.
 * Without an active manager nothing is stored, and Current gives 0.
 */
#include "game/core/DriveSeed.h"

#include "engine/core/Random.h"
#include "game/core/GameManager.h"
#include "game/core/Utilities.h"
#include "game/platform/Platform.h"

namespace velmora::DriveSeed {
namespace {

GameManager* Game() { return GameManager::IsManagerActive() ? GameManager::Instance() : nullptr; }

}  // namespace

uint32_t Start() {
    GameManager* game = Game();
    // A put-back seed is read but not cleared, so it serves each later drive until PutBack changes
    // it.
    uint32_t seed = game && game->putBackDriveSeed ? *game->putBackDriveSeed : Extensions::TickSeed(Platform::Info().Now());
    if (game) game->driveSeed = seed;
    engine::Random::InitState(seed);
    return seed;
}

uint32_t Current() {
    GameManager* game = Game();
    return game ? game->driveSeed : 0;
}

void PutBack(std::optional<uint32_t> seed) {
    if (GameManager* game = Game()) game->putBackDriveSeed = seed;
}

// Adding 1 keeps part 0 from using the drive seed unshifted. Unsigned arithmetic wraps, which the
// mixing relies on.
uint32_t For(uint32_t part) {
    // splitmix-style mixing: neighbouring drive seeds give unrelated part seeds
    uint32_t x = Current() + 0x9e3779b9u * (part + 1);
    x = (x ^ (x >> 16)) * 0x85ebca6bu;
    x = (x ^ (x >> 13)) * 0xc2b2ae35u;
    return x ^ (x >> 16);
}

}  // namespace velmora::DriveSeed
