#pragma once
// What a share of the game says.
#include <string>

namespace velmora {

struct Invite {
    std::string TitleText;
    std::string MessageText;
    std::string CallToActionText;
    std::string DeepLinkUrl;  // an absolute address
};

}  // namespace velmora
