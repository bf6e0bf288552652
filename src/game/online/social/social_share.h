#pragma once

#include "game/core/singleton.h"
#include "platform/services/share_sheet.h"

class Picture;

/// Invites friends through the device's share sheet with a link that the backend makes.
class SocialShare : public AutoCleanupSingleton<SocialShare> {
    DECLARE_TYPE(SocialShare, AutoCleanupSingleton<SocialShare>);

public:
    using ShareResult = platform::ShareSheet::Result;

    void InitateSharing();
    void GiveShareReward(ShareResult result, const std::string& target);
    void InviteSuccesful(const std::string& target) { CountShare(target); }
    void InviteFailed(const std::string& target) { CountShare(target); }
    void LinkTest();

    std::shared_ptr<Picture> ashfallLogo;
    std::string shareDefaultText;

private:
    static void CountShare(const std::string& target);
    static void TellCopied();

    /// The address that a share link's token ends.
    std::string _TokenLink;
    std::function<void(ShareResult, const std::string&)> ShareResultCallback;
};
