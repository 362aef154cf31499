#pragma once
// A friend on the social network, as its details would arrive (in this game none do).
#include <string>

namespace velmora {

struct FriendInfo {
    std::string friendId;
    std::string friendName;
    std::string networkAddress;  // the network's address the details came from

    // The network's picture of the friend at the given size.
    std::string GetPictureUrl(int width, int height) const {
        return networkAddress + "/" + friendId + "/picture?width=" + std::to_string(width) +
               "&height=" + std::to_string(height);
    }
};

}  // namespace velmora
