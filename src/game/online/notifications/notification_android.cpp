/*
 * Schedules and cancels reminders through the platform's local notifications and reports a tapped
 * one to EventManager. ScheduleNotification runs Setup first, so the channel is registered before
 * a notification names it. Ids come from NotificationManager, which derives them from a
 * definition's place in its list; scheduling and cancelling must therefore use the same object.
 */
#include "game/online/notifications/notification_android.h"

#include "game/online/notifications/notification_manager.h"
#include "game/progression/event_hub/event_manager.h"
#include "platform/services/crash_reports.h"

namespace LocalNotifications = platform::LocalNotifications;

void NotificationAndroid::Setup() {
    LocalNotifications::RegisterChannel(notificationChannel);
    // Setup runs before each scheduling, so the HasHandlers test keeps a tap from being reported
    // more than once. The handler is attached only if a notification launched the game.
    if (LocalNotifications::LaunchedBy() && !OnNotificationReceived.HasHandlers()) {
        OnNotificationReceived.Subscribe(WholeRun(), NotificationEvent);
    }
}

void NotificationAndroid::ScheduleNotification(const GeneralNotification& definition) {
    Setup();
    // The blank definition for an unknown tag ends here, after Setup has run but before anything
    // is scheduled.
    if (definition.notificationTag == NeverSentTag) return;
    // The three parts add up: 1 hour, 30 minutes and 15 seconds give 5415 seconds, counted from
    // the moment of this call.
    const TimeSpan delay = TimeSpan::FromHours(definition.hours) + TimeSpan::FromMinutes(definition.minutes) +
                           TimeSpan::FromSeconds(definition.seconds);
    // A definition from the list has its index as id; a copy has -1.
    LocalNotifications::Schedule({.id = NotificationManager::Instance()->GetNotificationId(definition),
                                  .channel = notificationChannel.id,
                                  .title = definition.title,
                                  .text = definition.text,
                                  .smallIcon = definition.smallIconName,
                                  .largeIcon = definition.largeIconName,
                                  .badge = definition.createsBadge ? 1 : 0,
                                  .fireTime = DateTime::Now() + delay});
    Log::Info("Scheduled Android notification");
}

void NotificationAndroid::CancelAllNotifications() {
    LocalNotifications::CancelAll();
    // Also drops the tap handler; a later Setup can attach it again.
    OnNotificationReceived.UnsubscribeAll();
}

void NotificationAndroid::CancelSingleNotification(const GeneralNotification& definition) {
    OnNotificationReceived.UnsubscribeAll();
    try {
        LocalNotifications::Cancel(NotificationManager::Instance()->GetNotificationId(definition));
    } catch (const std::exception& error) {
        Log::Warning("Tried to cancel null Android notification");
        platform::CrashReports::Record(error);
    }
}

// Static and subscribed for the whole run, so it depends on no particular controller object.
void NotificationAndroid::NotificationEvent(const LocalNotifications::Notification& tapped) {
    Log::Info("IsNotificationClicked {}", tapped.title);
    Managers::EventManager::Instance()->InvokeNotificationEvent("Android", tapped.title, tapped.fireTime.ToText());
}
