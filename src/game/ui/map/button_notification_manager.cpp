#include "game/ui/map/button_notification_manager.h"

DEFINE_TYPE(ButtonNotificationManager) {}
