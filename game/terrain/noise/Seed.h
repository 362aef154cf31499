#pragma once
// The seed handed to the lattice hash: taken from the terrain, kept as stored, or drawn anew.
#include <cstdint>

namespace engine {
template <class T> class FieldTable;
}

namespace Hillforge2D {

struct Seed {
    enum class Type : int32_t { master = 0, constant = 1, random = 2 };

    int32_t value = 0;
    Type type = Type::master;

    // master: take `master`; constant: keep `value`; random: draw from the engine's generator.
    void initialize(int32_t master);

    static void Fields(engine::FieldTable<Seed>& t);
};

}  // namespace Hillforge2D
