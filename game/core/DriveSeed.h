#pragma once
// The seed a drive's random generator starts from. Each drive picks one from the clock; a replay puts the
// recorded one back first, so the same road, pickups and obstacles come again.
#include <cstdint>
#include <optional>

namespace velmora::DriveSeed {

// Seeds the random generator for a new drive with the replay's seed if one is put back, else the clock's.
uint32_t Start();
// The seed of the drive under way (the last one started).
uint32_t Current();
// The seed the next drives start with; none: the clock's again.
void PutBack(std::optional<uint32_t> seed);
// A seed of its own for a part of the drive (the endless obstacles), the same for the same drive.
uint32_t For(uint32_t part);

}  // namespace velmora::DriveSeed
