#pragma once

#include "game/online/notifications/notification_controller.h"
#include "platform/services/local_notifications.h"

/// Hands notifications to a platform that sorts them into channels.
class NotificationAndroid : public INotificationController {
public:
    void Setup() override;
    void ScheduleNotification(const GeneralNotification& definition) override;
    void CancelAllNotifications() override;
    void CancelSingleNotification(const GeneralNotification& definition) override;
    bool RequestNotificationAccess() override { return false; }

    /// For the platform to raise when the player taps a notification.
    Event<platform::LocalNotifications::Notification> OnNotificationReceived;

private:
    static void NotificationEvent(const platform::LocalNotifications::Notification& tapped);

    platform::LocalNotifications::Channel notificationChannel{"default_channel", "Default_Channel",
                                                              "For Generic Notifications"};
};
