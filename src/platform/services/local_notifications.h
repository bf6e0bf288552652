#pragma once

#include "engine/base/date_time.h"
#include "engine/base/per_run.h"
#include "engine/scene/event.h"

/// Reminders that outlive the run that scheduled them, and are delivered once due while the game runs.
namespace platform::LocalNotifications {
/// A group of notifications that the player can silence together.
struct Channel {
    std::string id, name, description;
    int32_t importance = 3, lockScreenVisibility = 1;
    bool canBypassDoNotDisturb = false, showsBadge = true, lights = true, vibration = true;
};

/// One reminder; its fire time is on the device's clock.
struct Notification {
    int32_t id = 0;
    std::string channel, title, text, smallIcon, largeIcon;
    int32_t badge = 0;
    DateTime fireTime;
};

void RegisterChannel(const Channel& channel);
/// Replaces the one with the same id, which may be -1. Throws when its channel is not registered.
void Schedule(Notification notification);
void Cancel(int32_t id);
void CancelAll();
const std::vector<Notification>& Scheduled();
/// The notification whose tap launched the game, which a desktop's never does.
inline std::optional<Notification> LaunchedBy() { return std::nullopt; }

inline PerRun<Event<Notification>> Delivered;
}  // namespace platform::LocalNotifications
