#pragma once

#include "engine/data/type.h"

/// One reminder that the game can have the device show later.
struct GeneralNotification {
    DECLARE_RECORD(GeneralNotification);

    /// A copy has the id -1, so all one-off reminders replace each other.
    std::shared_ptr<GeneralNotification> CreateCopy() const { return std::make_shared<GeneralNotification>(*this); }

    bool hasRedirection = false;
    bool startAtQuit = false;
    bool cancelAtEnter = false;
    bool createsBadge = true;
    std::string notificationTag;
    std::string title;
    std::string text;
    std::string smallIconName;
    std::string largeIconName;
    int32_t seconds = 0;
    int32_t minutes = 0;
    int32_t hours = 0;
};

/// Turns definitions into one platform's notifications.
class INotificationController {
public:
    /// The tag of the blank definition that stands in for an unknown one.
    static constexpr std::string_view NeverSentTag = "dont_send";

    virtual ~INotificationController() = default;
    virtual void Setup() = 0;
    virtual void ScheduleNotification(const GeneralNotification& definition) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void CancelSingleNotification(const GeneralNotification& definition) = 0;
    virtual bool RequestNotificationAccess() = 0;
};
