#pragma once
// A small doubly linked list that is its own enumerator: pending item placements of one block and rule.
#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"

namespace Hillforge2D {

template <class T>
struct ItemQueueNode {
    ItemQueueNode* next = nullptr;
    ItemQueueNode* prev = nullptr;
    T data;
};

template <class T>
class GenericQueue {
public:
    using Node = ItemQueueNode<T>;

    Node* first = nullptr;
    Node* last = nullptr;
    Node* current = nullptr;  // the enumerator's cursor
    int32_t count = 0;

    GenericQueue() = default;
    GenericQueue(const GenericQueue&) = delete;
    GenericQueue& operator=(const GenericQueue&) = delete;
    GenericQueue(GenericQueue&& other) noexcept { take(other); }
    GenericQueue& operator=(GenericQueue&& other) noexcept {
        if (this != &other) {
            nulify();
            take(other);
        }
        return *this;
    }
    ~GenericQueue() { nulify(); }

    void push(T item) {
        if constexpr (std::is_constructible_v<bool, const T&>) {
            if (!item) engine::Log::Info("Ahtung!!");  // still appended: the caller asked for it
        }
        Node* node = new Node{nullptr, last, std::move(item)};
        if (last) last->next = node;
        else first = node;
        last = node;
        ++count;
    }
    void unshift(T item) {
        Node* node = new Node{first, nullptr, std::move(item)};
        if (first) first->prev = node;
        else last = node;
        first = node;
        ++count;
    }
    // The caller must not call these on an empty queue.
    T pop() { return take_node(last); }
    T shift() { return take_node(first); }

    void nulify() {
        while (first) {
            Node* next = first->next;
            delete first;
            first = next;
        }
        last = current = nullptr;
        count = 0;
    }

    template <class F>
    void each(F&& callback) {
        for (Node* node = first; node; node = node->next) callback(node->data);
    }

    // Enumeration: from nothing to first, then along next; past the end the cursor resets.
    bool move_next() {
        current = current ? current->next : first;
        return current != nullptr;
    }
    T& current_data() const { return current->data; }
    void reset() { current = nullptr; }

private:
    void take(GenericQueue& other) {
        first = std::exchange(other.first, nullptr);
        last = std::exchange(other.last, nullptr);
        current = std::exchange(other.current, nullptr);
        count = std::exchange(other.count, 0);
    }
    T take_node(Node* node) {
        if (node->prev) node->prev->next = node->next;
        else first = node->next;
        if (node->next) node->next->prev = node->prev;
        else last = node->prev;
        if (current == node) current = nullptr;
        T data = std::move(node->data);
        delete node;
        --count;
        return data;
    }
};

}  // namespace Hillforge2D
