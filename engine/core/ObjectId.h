#pragma once
#include <cstdint>
#include <functional>

namespace engine {

// A slot and the generation of its occupant: a stale id never resolves to the slot's next occupant.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 is never issued
    explicit operator bool() const { return generation != 0; }
    bool operator==(const ObjectId&) const = default;
    uint64_t Key() const { return (uint64_t(generation) << 32) | index; }
};

}  // namespace engine

template <> struct std::hash<engine::ObjectId> {
    size_t operator()(const engine::ObjectId& id) const noexcept { return std::hash<uint64_t>()(id.Key()); }
};
