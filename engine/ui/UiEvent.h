#pragma once
// A list of listeners an interface element calls (a button's press, a toggle's change). Listeners
// accumulate; one that throws is logged and the others still run, so a faulty handler never takes the
// frame down with it.
#include "engine/core/Log.h"

#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args> class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) {
        if (listener) listeners.push_back(std::move(listener));
    }
    void RemoveAllListeners() { listeners.clear(); }
    size_t ListenerCount() const { return listeners.size(); }

    void Invoke(Args... args) const {
        // A copy: a listener may add listeners (or clear them) while this runs.
        const std::vector<Listener> current = listeners;
        for (const Listener& listener : current) {
            try {
                listener(args...);
            } catch (const std::exception& e) {
                Log::Error("Interface listener failed: {}", e.what());
            }
        }
    }

private:
    std::vector<Listener> listeners;
};

}  // namespace engine
