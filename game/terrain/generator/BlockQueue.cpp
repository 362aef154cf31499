/*
 * Keeps the strip as a doubly linked list threaded through the blocks themselves, so the queue
 * stores just its two ends and a count. Adding links a block outside the current end; removing
 * steps the end inward along the block's own link.
 */
#include "game/terrain/generator/BlockQueue.h"

#include "game/terrain/generator/Block.h"

namespace Hillforge2D {

void Queue::push(Block& block) {
    if (empty()) {
        first = last = &block;
    } else {
        last->right = &block;
        block.left = last;
        last = &block;
    }
    ++n;
}

void Queue::unshift(Block& block) {
    if (empty()) {
        first = last = &block;
    } else {
        first->left = &block;
        block.right = first;
        first = &block;
    }
    ++n;
}

Block* Queue::pop() {
    Block* block = last.Get();
    if (!block) return nullptr;
    if (block != first.Get()) {
        last = block->left;
        --n;
    } else {
        // A lone block is both ends, so both references are reset together.
        nulify();
    }
    return block;
}

Block* Queue::shift() {
    Block* block = first.Get();
    if (!block) return nullptr;
    if (block != last.Get()) {
        first = block->right;
        --n;
    } else {
        nulify();
    }
    return block;
}

void Queue::nulify() {
    first.Reset();
    last.Reset();
    n = 0;
}

}  // namespace Hillforge2D
