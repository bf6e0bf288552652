#pragma once

#include "game/core/singleton.h"
#include "game/online/notifications/notification_controller.h"

/// Tells the notification manager when the player leaves and returns.
class NotificationCallbackProvider : public Component {
    DECLARE_TYPE(NotificationCallbackProvider, Component);

    void OnPauseChanged(bool paused) override;
    void OnQuit() override;
};

/// Schedules and cancels the device's local notifications by tag.
class NotificationManager : public ScriptableSingleton<NotificationManager> {
    DECLARE_TYPE(NotificationManager, ScriptableSingleton<NotificationManager>);

public:
    static void FirstInitialize();

    void SendNotification(const std::string& notificationTag);
    void SendNotification(const GeneralNotification& notification);
    void CancelNotification(const std::string& notificationTag);
    void CancelNotification(const GeneralNotification& notification);
    /// An unknown tag gives a blank definition that is never delivered.
    std::shared_ptr<GeneralNotification> GetNotificationFromTag(std::string_view tag) const;
    /// In whole hours; chests take their waiting time from here.
    int32_t GetNotificationTimeFromTag(std::string_view tag) const;
    /// Its place in the list, or -1 for a copy.
    int32_t GetNotificationId(const GeneralNotification& notification) const;
    const std::vector<std::shared_ptr<GeneralNotification>>& Notifications() const { return notifications; }

    bool RequestNotificationAccess();
    void CheckPushNotificationSettings();
    void EnableNotifications() { isEnabled = true; }
    void DisableNotifications() { isEnabled = false; }

    void OnApplicationSuspend();
    void OnApplicationLoseFocus();
    void OnApplicationGainFocus();

private:
    std::shared_ptr<GeneralNotification> Find(std::string_view tag) const;
    void RemindOfFullLives();

    std::vector<std::shared_ptr<GeneralNotification>> notifications;
    std::unique_ptr<INotificationController> notificationController;
    bool isEnabled = true;
};
