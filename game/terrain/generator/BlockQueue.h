#pragma once
// The live blocks of a terrain from left to right, linked through the blocks' neighbour references.
#include <cstdint>

#include "engine/core/Ref.h"

namespace Hillforge2D {

class Block;

class Queue {
public:
    engine::Ref<Block> first, last;
    int32_t n = 0;

    bool empty() const { return !first; }
    int32_t count() const { return n; }

    void push(Block& block);     // at the right end
    void unshift(Block& block);  // at the left end
    // Remove and answer the right or left end block; null on an empty queue. A removed block keeps its
    // links until it is linked in again.
    Block* pop();
    Block* shift();
    void nulify();
};

}  // namespace Hillforge2D
