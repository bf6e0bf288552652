/*
 * Registers the fields of a reminder definition; the tag is required, as NotificationManager looks
 * definitions up by it.
 */
#include "game/online/notifications/notification_controller.h"

DEFINE_TYPE(GeneralNotification) {
    FIELD(hasRedirection);
    FIELD(startAtQuit);
    FIELD(cancelAtEnter);
    FIELD(createsBadge);
    FIELD(notificationTag).Required();
    FIELD(title);
    FIELD(text);
    FIELD(smallIconName);
    FIELD(largeIconName);
    FIELD(seconds);
    FIELD(minutes);
    FIELD(hours);
}
