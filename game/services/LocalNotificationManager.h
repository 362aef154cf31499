#pragma once
// Local notifications while the player is away: the set in "Json/LocalNotifications" is scheduled at the
// first pause (or at quit) of a run, each so many hours ahead, and cancelled when the player comes back.
// After that first return nothing is scheduled again until the next start.
#include "game/core/SingletonComponent.h"

#include "engine/json/FieldTable.h"

#include <string>
#include <vector>

namespace velmora {

struct LocalNotificationData {
    int Id = 0;
    std::string Title;
    std::string Description;  // the text when translation is off
    int FireTime = 0;         // hours after scheduling

    static void Fields(engine::FieldTable<LocalNotificationData>& t) {
        t.Add("Id", &LocalNotificationData::Id)
            .Add("Title", &LocalNotificationData::Title)
            .Add("Description", &LocalNotificationData::Description)
            .Add("FireTime", &LocalNotificationData::FireTime);
    }
};

class LocalNotificationManager : public SingletonComponent<LocalNotificationManager> {
public:
    static constexpr const char* kDocumentPath = "Json/LocalNotifications";
    static constexpr const char* kStoredListKey = "NotificationList";  // in the plain preference store
    static constexpr const char* kTextKeyPrefix = "localnotification.day.";

    std::vector<LocalNotificationData> notificationList;
    std::string CHANNEL_ID_MAX_PRIORITY;  // the application's identifier + "_high_priority_channel_id"
    bool isScheduled = false;
    std::vector<int> notifList;          // platform ids of every scheduling, as stored
    bool localizeNotifications = false;  // a scene setting

    static void Fields(engine::FieldTable<LocalNotificationManager>& t) {
        t.Add("localizeNotifications", &LocalNotificationManager::localizeNotifications);
    }

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void LoadNotificationData();
    void CancelAllLocalNotifications();
    void SendNotification(const LocalNotificationData& notifData);
    void ScheduleAll();

private:
    std::string TextOf(const LocalNotificationData& notifData) const;
    void ReadStoredList();
};

}  // namespace velmora
