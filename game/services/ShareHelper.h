#pragma once
// Sharing through the social network: with the settings' share type on that network it asks the player to
// log in (which never answers in this game); otherwise nothing. Neither operation calls its callback.
#include <functional>
#include <string>

namespace velmora {

class ShareHelper {
public:
    static void ShareURL(const std::string& shareMessage, const std::function<void(bool)>& callback = {});
    static void InviteFriends(const std::function<void(bool)>& /*callback*/ = {}) {}
};

}  // namespace velmora
