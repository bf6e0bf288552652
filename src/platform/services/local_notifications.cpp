/*
 * Keeps reminders in a list that is mirrored in a JSON file. Schedule, Cancel and CancelAll change
 * the list and then rewrite the whole file, and a phase handler looks for the earliest reminder
 * that is due and delivers it. Channels live only in memory, so each run has to register them
 * before it schedules anything.
 */
#include "platform/services/local_notifications.h"

#include "engine/base/log.h"
#include "engine/data/shape_of.h"
#include "engine/scene/application.h"
#include "engine/scene/phase.h"
#include "platform/services/desktop.h"
#include "platform/storage/data_folder.h"

namespace platform::LocalNotifications {
namespace {

// The keys must match those in Restore. The icons are not written, so a reminder from an earlier
// run comes back without them.
Value Write(const Notification& notification) {
    return Value::Map({{"id", notification.id},
                       {"channel", notification.channel},
                       {"title", notification.title},
                       {"text", notification.text},
                       {"badge", notification.badge},
                       {"fireTime", notification.fireTime.ToText()}});
}

Notification Restore(const Value& stored) {
    return {.id = stored["id"].AsInt(),
            .channel = stored["channel"].AsText(),
            .title = stored["title"].AsText(),
            .text = stored["text"].AsText(),
            .badge = stored["badge"].AsInt(),
            .fireTime = Read<DateTime>(stored["fireTime"])};
}

/// The schedule and its file.
struct Timetable {
    Timetable() {
        DataFolder::LoadJson(file, [this](const Value& stored) {
            for (const Value& entry : stored.Items()) pending.push_back(Restore(entry));
        });
    }

    // Tells whether anything went, which lets Cancel skip the write for an unknown id.
    bool Remove(int32_t id) {
        return std::erase_if(pending, [id](const Notification& entry) { return entry.id == id; }) > 0;
    }

    void Save() const {
        Value stored = Value::List();
        for (const Notification& notification : pending) stored.Append(Write(notification));
        DataFolder::StoreJson(file, stored);
    }

    std::filesystem::path file = DataFolder::Root() / "notifications";
    std::vector<Notification> pending;
    std::set<std::string> channels;
};

PerRun<Timetable> timetable;

// Takes a copy, because Cancel erases the entry that the caller's reference points to. Cancelling
// comes before the event so that a handler can schedule the same id again without losing it, and
// so that a handler that throws does not cause a second delivery.
void Deliver(const Notification notification) {
    Cancel(notification.id);
    Log::Info("Notification: {}", notification.title);
    if (!Application::Current().HasFocus()) Desktop::ShowNotice(notification.title, notification.text);
    Delivered->Raise(notification);
}

// Loads the file early in the run. Without this, reminders from an earlier run would wait until
// something else touched the timetable, since the handler below does not create it.
ON_PHASE(Platform) { *timetable; }

ON_PHASE(Services) {
    if (!timetable.Exists() || timetable->pending.empty()) return;
    // One reminder goes out each time the phase runs, so several that fell due together follow one
    // another in order of fire time.
    const Notification& next = *std::ranges::min_element(timetable->pending, {}, &Notification::fireTime);
    if (next.fireTime <= DateTime::Now()) Deliver(next);
}

}  // namespace

void RegisterChannel(const Channel& channel) { timetable->channels.insert(channel.id); }

void Schedule(Notification notification) {
    // Checked before anything changes, so a refused reminder leaves the one with the same id in
    // place.
    if (!timetable->channels.contains(notification.channel))
        throw std::invalid_argument("no notification channel " + notification.channel);
    timetable->Remove(notification.id);
    timetable->pending.push_back(std::move(notification));
    timetable->Save();
}

void Cancel(int32_t id) {
    if (timetable->Remove(id)) timetable->Save();
}

void CancelAll() {
    timetable->pending.clear();
    timetable->Save();
}

const std::vector<Notification>& Scheduled() { return timetable->pending; }

}  // namespace platform::LocalNotifications
