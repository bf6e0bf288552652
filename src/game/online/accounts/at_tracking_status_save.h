#pragma once

#include "game/core/save/saveable.h"

/// Whether the tracking-permission popup was shown.
struct ATTrackingStatusSave : Saveable<ATTrackingStatusSave> {
    DECLARE_RECORD(ATTrackingStatusSave);

    bool popupShowed = false;
};
