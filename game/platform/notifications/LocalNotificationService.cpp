/*
 * Keeps scheduled notifications in the preference store and shows them on the desktop when they
 * fall due. The store is the only copy: each operation reads the whole record, changes it and, if
 * something changed, writes it back. The first SendNotification with an engine running starts a
 * repeating timer that calls DeliverDue.
 */
#include "game/platform/notifications/LocalNotificationService.h"

#include "game/platform/Platform.h"
#include "game/platform/StandInTimers.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>
#include <chrono>

namespace velmora {
namespace {

// Fractions of a second are dropped, for fire times and for the current time alike.
int64_t UnixSeconds(PlatformInfo::Clock::time_point moment) {
    return std::chrono::duration_cast<std::chrono::seconds>(moment.time_since_epoch()).count();
}

}  // namespace

LocalNotificationService::LocalNotificationService(std::shared_ptr<DesktopNotifier> desktop) : desktop(std::move(desktop)) {}

LocalNotificationService::Record LocalNotificationService::Stored() const {
    Record record;
    if (!engine::PlayerPrefs::HasKey(kStoreKey)) return record;
    if (!engine::FromJson(engine::PlayerPrefs::GetString(kStoreKey), record, kStoreKey)) {
        engine::Log::Error("LocalNotificationService :: the stored '{}' is damaged; its notifications are dropped", kStoreKey);
        // A fresh record, since the failed parse may have filled part of the other one. Its ids
        // start at 1 again.
        return Record{};
    }
    return record;
}

void LocalNotificationService::Store(const Record& record) const {
    engine::PlayerPrefs::SetString(kStoreKey, engine::ToJson(record));
    engine::PlayerPrefs::Save();
}

void LocalNotificationService::RegisterChannel(const NotificationChannel& channel) {
    Record record = Stored();
    // Registering an id again replaces the old entry, so the store holds one channel per id.
    std::erase_if(record.channels, [&](const Channel& c) { return c.id == channel.id; });
    record.channels.push_back({channel.id, channel.name, channel.description, channel.importance});
    Store(record);
}

int LocalNotificationService::SendNotification(const LocalNotification& notification, const std::string& channelId) {
    Record record = Stored();
    // The counter is saved with the record, so ids continue across runs: after 1 and 2 the next
    // run hands out 3, even if both were cancelled.
    int id = record.nextId++;
    record.pending.push_back({id, channelId, notification.title, notification.text, UnixSeconds(notification.fireTime)});
    Store(record);
    WatchForDue();
    return id;
}

void LocalNotificationService::CancelNotification(int id) {
    Record record = Stored();
    if (std::erase_if(record.pending, [id](const Pending& p) { return p.id == id; }) > 0) Store(record);
}

void LocalNotificationService::CancelAllNotifications() {
    Record record = Stored();
    if (record.pending.empty()) return;
    // Channels and nextId stay, so ids handed out earlier are not given out again.
    record.pending.clear();
    Store(record);
}

int LocalNotificationService::DeliverDue() {
    Record record = Stored();
    int64_t now = UnixSeconds(Platform::Info().Now());
    // Moves the notifications still to come to the front. With now = 100, fire times 90, 150, 100
    // become 150, then 90, 100 as due; a time equal to now counts as due. The stable form shows
    // them in the order they were scheduled.
    auto due = std::stable_partition(record.pending.begin(), record.pending.end(),
                                     [now](const Pending& p) { return p.fireTime > now; });
    int count = int(record.pending.end() - due);
    if (count == 0) return 0;
    // One that cannot be shown is logged and still removed below, so it is not retried every
    // second.
    for (auto it = due; it != record.pending.end(); ++it)
        if (!desktop || !desktop->Show(it->title, it->text))
            engine::Log::Info("LocalNotificationService :: due, with no desktop to show it: {}", it->title);
    record.pending.erase(due, record.pending.end());
    Store(record);
    return count;
}

// Watched from the first scheduling on.
void LocalNotificationService::WatchForDue() {
    // Without an engine the flag stays false, so a later SendNotification tries again.
    if (watching || !engine::Engine::CurrentOrNull()) return;
    watching = true;
    std::weak_ptr<bool> serviceAlive = alive;
    EveryRealSeconds(kCheckSeconds, [this, serviceAlive] {
        // The timer can outlive the service; the flag is tested before this is used.
        if (!serviceAlive.expired()) DeliverDue();
    });
}

}  // namespace velmora
