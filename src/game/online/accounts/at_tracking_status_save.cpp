/*
 * Registers the saved popup flag with the type system.
 */
#include "game/online/accounts/at_tracking_status_save.h"

DEFINE_TYPE(ATTrackingStatusSave) { FIELD(popupShowed); }
