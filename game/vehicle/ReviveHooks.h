#pragma once
// What the revive needs of the interface above the car: the ready-set-go ribbon holds the car before it goes
// on. It is found in the scene by what it implements; a scene without one resumes at once. (The rocks are
// cleared through IRockSource.)
#include <functional>

namespace velmora {

class IResumeRibbon {
public:
    virtual ~IResumeRibbon() = default;
    // Without a callback the car drives on at the end; with one, the callback resumes it.
    virtual void RestartResumeRibbon(std::function<void()> callback) = 0;
};

}  // namespace velmora
