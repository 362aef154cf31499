#pragma once
// The system's share sheet: hand it a text and it lets the player send it somewhere.
#include <functional>
#include <string>

namespace velmora {

struct ShareRequest {
    std::string subject;
    std::string text;
    std::string chooserTitle;   // the sheet's heading
    std::string confirmation;   // what a sheet that only copies says it did, in the player's language
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    // onDismissed is told once the sheet has gone (at once when it could not open).
    virtual void Share(const ShareRequest& request, std::function<void()> onDismissed) = 0;
};

}  // namespace velmora
