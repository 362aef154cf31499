#pragma once
// The notification stand-in the game ships. It keeps its channels and every pending notification (title,
// text, fire time) in the plain preference store, so they outlive the run; while the game runs (in the
// background too) it shows each one that falls due on the desktop, once, and forgets it.
#include "game/platform/notifications/DesktopNotifier.h"
#include "game/platform/notifications/NotificationService.h"

#include "engine/json/FieldTable.h"

#include <memory>

namespace velmora {

class LocalNotificationService : public NotificationService {
public:
    static constexpr const char* kStoreKey = "LocalNotificationService";
    static constexpr double kCheckSeconds = 1;  // real time between looks for due notifications

    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        int importance = 0;
        static void Fields(engine::FieldTable<Channel>& t) {
            t.Add("id", &Channel::id).Add("name", &Channel::name).Add("description", &Channel::description)
                .Add("importance", &Channel::importance);
        }
    };
    struct Pending {
        int id = 0;
        std::string channel;
        std::string title;
        std::string text;
        int64_t fireTime = 0;  // seconds since 1970-01-01 UTC
        static void Fields(engine::FieldTable<Pending>& t) {
            t.Add("id", &Pending::id).Add("channel", &Pending::channel).Add("title", &Pending::title)
                .Add("text", &Pending::text).Add("fireTime", &Pending::fireTime);
        }
    };
    struct Record {
        std::vector<Channel> channels;
        std::vector<Pending> pending;
        int nextId = 1;
        static void Fields(engine::FieldTable<Record>& t) {
            t.Add("channels", &Record::channels).Add("pending", &Record::pending).Add("nextId", &Record::nextId);
        }
    };

    explicit LocalNotificationService(std::shared_ptr<DesktopNotifier> desktop = std::make_shared<SystemDesktopNotifier>());

    void RegisterChannel(const NotificationChannel& channel) override;
    int SendNotification(const LocalNotification& notification, const std::string& channelId) override;
    void CancelNotification(int id) override;
    void CancelAllNotifications() override;

    // Shows and forgets every pending notification whose time has come; answers how many fell due.
    int DeliverDue();
    Record Stored() const;

private:
    void Store(const Record& record) const;
    void WatchForDue();

    std::shared_ptr<DesktopNotifier> desktop;
    bool watching = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace velmora
