/*
 * Schedules notifications from a JSON document when the game pauses or quits, and cancels them
 * when it resumes. Start registers the channel, loads the list and cancels what an earlier run
 * left, and only then reports ready, which ScheduleAll requires. The platform's ids are kept in
 * notifList and in the preferences, so that a later run can cancel what this one scheduled.
 */
#include "game/services/LocalNotificationManager.h"

#include "game/core/localization/LocalizationManager.h"
#include "game/platform/Platform.h"

#include "engine/assets/Resources.h"
#include "engine/json/Record.h"
#include "engine/prefs/PlayerPrefs.h"

#include <chrono>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace velmora {

void LocalNotificationManager::Start() {
    CHANNEL_ID_MAX_PRIORITY = Platform::Info().ApplicationIdentifier() + "_high_priority_channel_id";
    NotificationChannel channel;
    channel.id = CHANNEL_ID_MAX_PRIORITY;
    channel.name = "Max Priority";
    channel.description = "Generic notifications";
    channel.importance = 4;
    Platform::Notifications().RegisterChannel(channel);
    LoadNotificationData();
    CancelAllLocalNotifications();
    SetManagerReady();
}

void LocalNotificationManager::OnApplicationPause(bool paused) {
    SingletonComponent::OnApplicationPause(paused);
    if (paused) ScheduleAll();
    else CancelAllLocalNotifications();
}

void LocalNotificationManager::OnApplicationQuit() {
    SingletonComponent::OnApplicationQuit();
    ScheduleAll();
}

// A missing or unreadable document leaves nothing to schedule.
void LocalNotificationManager::LoadNotificationData() {
    notificationList.clear();
    auto asset = engine::Resources::Load<engine::TextAsset>(kDocumentPath);
    if (!asset) return;
    engine::JsonDocument doc;
    if (!doc.Parse(asset->text, kDocumentPath)) return;
    engine::ReadContext context(kDocumentPath);
    engine::FieldCodec<std::vector<LocalNotificationData>>::Read(engine::JsonIn(&doc.value(), context, ""),
                                                                 notificationList);
    // Reading fills the list in place, so an error can leave it half filled; one bad entry
    // therefore discards the whole set.
    if (context.ErrorCount() > 0) notificationList.clear();
}

void LocalNotificationManager::ReadStoredList() {
    if (!engine::PlayerPrefs::HasKey(kStoredListKey)) return;
    // Read into a local first: a bad value leaves notifList as it was, as does a missing key.
    std::vector<int> stored;
    engine::JsonDocument doc;
    engine::ReadContext context(kStoredListKey);
    bool parsed = doc.Parse(engine::PlayerPrefs::GetString(kStoredListKey), kStoredListKey);
    engine::JsonIn list(&doc.value(), context, "");
    if (parsed && list.IsArray()) engine::FieldCodec<std::vector<int>>::Read(list, stored);
    if (!parsed || !list.IsArray() || context.ErrorCount() > 0) {
        engine::Log::Error("LocalNotificationManager :: the stored '{}' is not a list of ids; it is ignored", kStoredListKey);
        return;
    }
    // Replaces the ids in memory instead of adding to them; those from ScheduleAll are not lost,
    // as it stores them in the same call.
    notifList = std::move(stored);
}

void LocalNotificationManager::CancelAllLocalNotifications() {
    ReadStoredList();
    NotificationService& notifications = Platform::Notifications();
    for (int id : notifList) notifications.CancelNotification(id);
    notifications.CancelAllNotifications();
}

void LocalNotificationManager::ScheduleAll() {
    // Before readiness the list may not be loaded yet. The flag keeps a pause followed by a quit
    // from scheduling everything twice.
    if (!IsReady() || isScheduled) return;
    for (const LocalNotificationData& notifData : notificationList) SendNotification(notifData);
    isScheduled = true;
    // Ids 3 and 7 are stored as "[3,7]", the array form ReadStoredList parses. Saved at once,
    // since a paused or quitting game may not run again.
    engine::PlayerPrefs::SetString(kStoredListKey, fmt::format("[{}]", fmt::join(notifList, ",")));
    engine::PlayerPrefs::Save();
}

// Translates only with the setting on and localization ready: Id 2 looks up
// "localnotification.day.2". Otherwise the document's own Description is used.
std::string LocalNotificationManager::TextOf(const LocalNotificationData& notifData) const {
    if (!localizeNotifications || !LocalizationManager::IsManagerActive()) return notifData.Description;
    LocalizationManager* localization = LocalizationManager::Instance();
    if (!localization->IsReady()) return notifData.Description;
    return localization->GetLocalizedString(kTextKeyPrefix + std::to_string(notifData.Id));
}

void LocalNotificationManager::SendNotification(const LocalNotificationData& notifData) {
    LocalNotification notification;
    notification.title = notifData.Title;
    notification.text = TextOf(notifData);
    notification.smallIcon = "notify_icon_small";
    notification.largeIcon = "notify_icon_large";
    notification.number = 1;
    // Counted from this call, so a FireTime of 24 means 24 hours after the pause or quit, not
    // after the start.
    notification.fireTime = Platform::Info().Now() + std::chrono::hours(notifData.FireTime);
    notifList.push_back(Platform::Notifications().SendNotification(notification, CHANNEL_ID_MAX_PRIORITY));
}

}  // namespace velmora
