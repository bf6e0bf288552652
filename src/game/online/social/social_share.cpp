/*
 * Runs an invitation from the button press to the statistics. InitateSharing first asks the
 * backend for a link, the reply opens the share sheet, and the sheet's result comes back to
 * GiveShareReward. The steps are asynchronous, so what must outlast the call is kept in members.
 */
#include "game/online/social/social_share.h"

#include "engine/render/picture.h"
#include "game/online/services/share_link_service.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/framework/popup_manager.h"
#include "platform/storage/config.h"

namespace {

using Managers::StatisticsManager;

/// Tested in this order, so a target that names two of them counts under the first.
constexpr std::pair<const char*, const char*> TargetKeys[] = {
    {"facebook", "SharedViaFacebook"}, {"twitter", "SharedViaTwitter"}, {"whatsapp", "SharedViaWhatsapp"}};

}  // namespace

DEFINE_TYPE(SocialShare) {
    FIELD(ashfallLogo);
    FIELD(shareDefaultText);
    OPERATION(InitateSharing);
    OPERATION(LinkTest);
}

void SocialShare::InitateSharing() {
    // Built once and reused by later shares.
    if (!ShareResultCallback) {
        ShareResultCallback = [this](ShareResult result, const std::string& target) {
            GiveShareReward(result, target);
        };
    }
    // The setting is read on the first share and then kept, so a later change to it is not picked
    // up by this object.
    if (_TokenLink.empty()) _TokenLink = platform::Config::Get("shareLinkAddress");
    ShareLinkService::Instance()->Create(
        this,
        [this](const ShareLinkDto& link) {
            // Text and logo are read when the link arrives, not at the press. Address and token
            // are joined with nothing between them: an address ending in "ref=" and the token "A7"
            // give "ref=A7", so the setting must bring its own separator.
            platform::ShareSheet::Open({.text = shareDefaultText,
                                        .link = _TokenLink + link.Token,
                                        .imageName = "Image.png",
                                        .imageAsset = ashfallLogo ? ashfallLogo->AssetPath() : ""},
                                       this, ShareResultCallback);
        },
        [](const HttpErrorResultDto&) { Log::Info("ERRORHAPEND"); });
}

void SocialShare::GiveShareReward(ShareResult result, const std::string& target) {
    switch (result) {
        case ShareResult::Shared:
            Log::Info("shared content give reward worked");
            Log::Info("Share target:{}", target);
            // One completed share adds one, however many friends received it.
            StatisticsManager::Instance()->ChangeDeltaInteger("TotalFriendsInvited", 1);
            if (target == platform::ShareSheet::ClipboardTarget) TellCopied();
            return InviteSuccesful(target);
        case ShareResult::NotShared:
            Log::Info("share canceled don't reward");
            Log::Info("Share target:{}", target);
            return InviteFailed(target);
        // Logged only; the statistics stay as they are.
        case ShareResult::Unknown:
            Log::Error("Social Share resulted an error");
            Log::Info("Share target:{}", target);
            return;
    }
}

void SocialShare::TellCopied() {
    // A sheet on a phone shows itself; a copy to the clipboard would otherwise pass unseen.
    if (const auto popups = UI::MainScreen::Popups::PopupManager::Instance()) {
        popups->OpenSupportErrorPopup("The invitation and its link are on the clipboard, ready to paste to a friend.",
                                      "Invite friends");
    }
}

// Finds the statistic by looking for a known word anywhere in the target, in small letters only.
// "com.whatsapp" fails on the first two words and matches the third, so SharedViaWhatsapp goes up
// by one; a target with none of the words, or an empty one, counts as SharedViaOther.
void SocialShare::CountShare(const std::string& target) {
    const char* key = "SharedViaOther";
    for (const auto& [word, wordKey] : TargetKeys) {
        if (target.find(word) != std::string::npos) {
            key = wordKey;
            break;
        }
    }
    StatisticsManager::Instance()->ChangeDeltaInteger(key, 1);
}

// Makes a real link on the backend but drops the token and opens no sheet.
void SocialShare::LinkTest() {
    ShareLinkService::Instance()->Create(
        this, [](const ShareLinkDto&) { Log::Info("A share link was made"); },
        [](const HttpErrorResultDto&) { Log::Info("ERRORHAPEND"); });
}
