#pragma once
// The terrain's events and the hook through which generation scripts join a run.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Hillforge2D {

class Block;
class Hillforge;
struct ItemGenerationData;

using PreGenerationEvent = std::function<void(int32_t index)>;
using BlockEvent = std::function<void(Block& block)>;
using ItemEvent = std::function<void(const ItemGenerationData& e)>;

// A multicast event: handlers run in the order they were added. Changes made while it is raised take
// effect from the next raise.
template <class Handler>
class Multicast {
public:
    using Id = uint64_t;

    Id subscribe(Handler handler) {
        handlers.push_back({++last_id, std::move(handler)});
        return last_id;
    }
    void unsubscribe(Id id) {
        std::erase_if(handlers, [id](const Entry& e) { return e.id == id; });
    }
    void clear() { handlers.clear(); }
    size_t count() const { return handlers.size(); }

    template <class... Args>
    void raise(Args&... args) const {
        if (handlers.empty()) return;
        std::vector<Entry> snapshot = handlers;
        for (const Entry& e : snapshot)
            if (e.handler) e.handler(args...);
    }

private:
    struct Entry {
        Id id;
        Handler handler;
    };
    std::vector<Entry> handlers;
    Id last_id = 0;
};

// Components of the objects in a terrain's generation_scripts: asked on every start to subscribe.
class ICustomGenerator {
public:
    virtual ~ICustomGenerator() = default;
    virtual void InitiateGeneration(Hillforge& hillforge) = 0;
};

}  // namespace Hillforge2D
