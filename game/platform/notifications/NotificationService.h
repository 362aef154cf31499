#pragma once
// The platform's local notifications as the game sees them: a channel to post on, notifications scheduled
// for a moment, and cancelling them.
#include "game/platform/PlatformInfo.h"

#include <string>
#include <vector>

namespace velmora {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;  // 4: high
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<long> vibrationPattern;
    int lockScreenVisibility = 0;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    int number = 0;
    PlatformInfo::Clock::time_point fireTime{};
};

class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Answers the platform's id for the scheduled notification.
    virtual int SendNotification(const LocalNotification& notification, const std::string& channelId) = 0;
    virtual void CancelNotification(int id) = 0;  // an id no longer pending: nothing happens
    virtual void CancelAllNotifications() = 0;
};

}  // namespace velmora
