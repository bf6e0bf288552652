#pragma once

#include "game/core/singleton.h"

/// Invites friends through the device's share sheet.
class SocialShare : public AutoCleanupSingleton<SocialShare> {
    DECLARE_TYPE(SocialShare, AutoCleanupSingleton<SocialShare>);

public:
    void InitateSharing() {}
};
