#pragma once
// What the car needs of the continue pop-up it opens after a crash or an empty tank: somewhere to leave
// the answer. The pop-up implements it; a pop-up that does not counts as the player giving up.
#include <functional>

namespace velmora {

class IContinueOfferPopUp {
public:
    virtual ~IContinueOfferPopUp() = default;
    // true: the player watched the video and goes on; false: the drive ends.
    virtual void SetContinueCallback(std::function<void(bool)> continueCallback) = 0;
};

}  // namespace velmora
