/*
 * Signs the player in to the social network, asks friends for a life and shows the player's
 * profile picture. OnCreate watches for the game being covered, starts the network if needed and
 * shows the picture stored earlier. AskEnergy lets the player choose friends and passes the first
 * one to KyrSendEnergy, whose answer ends up in the status text. LoadPP fetches a new picture, and
 * StorePicture writes it to the save folder, from which LoadSprite reads it back.
 */
#include "game/economy/lives/test_ask_energy.h"

#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/online/services/ask_friend_service.h"
#include "game/ui/framework/popup_manager.h"
#include "platform/services/social_network.h"
#include "platform/storage/config.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace {

namespace SocialNetwork = platform::SocialNetwork;

constexpr int32_t ProfilePictureSize = 240;

std::filesystem::path ProfilePictureFile() { return platform::DataFolder::Save() / "FacebookImage.png"; }

void LogLoginStatus(const SocialNetwork::Result& status) {
    if (!status.error.empty()) {
        Log::Info("Error: {}", status.error);
    } else if (!SocialNetwork::IsSignedIn()) {
        Log::Info("Failure: Access Token could not be retrieved");
    } else {
        Log::Info("Success: signed in to the social network");
    }
}

}  // namespace

DEFINE_TYPE(TestAskEnergy) {
    FIELD(pp);
    FIELD(pp1);
    FIELD(statusUI);
    OPERATION(AskEnergy);
    OPERATION(OnTestAskFriend);
    OPERATION(LoadPP);
    OPERATION(LoadSprite);
}

void TestAskEnergy::OnCreate() {
    AutoCleanupSingleton::OnCreate();
    // A copy of the singleton stops here, so it neither subscribes a second time nor starts the
    // network.
    if (IsCopy()) return;
    SocialNetwork::GameShown->Subscribe(this, [](bool isShown) {
        // Game time stands still while the game is hidden. It comes back through the popup manager
        // rather than as a fixed scale of 1.
        isShown ? UI::MainScreen::Popups::PopupManager::RestoreTimeScale() : Time::SetScale(0);
    });
    if (SocialNetwork::IsStarted()) {
        OnSocialNetworkStarted();
    } else {
        SocialNetwork::Start(this, [this] { OnSocialNetworkStarted(); });
    }
    // Doesn't wait for the sign-in, since the picture comes from disk.
    LoadSprite();
}

void TestAskEnergy::OnSocialNetworkStarted() {
    if (!SocialNetwork::IsStarted()) return ::Log::Warning("The social network could not be started");
    SocialNetwork::ReportActivation();
    SocialNetwork::FetchLoginStatus(this, LogLoginStatus);
}

void TestAskEnergy::AskEnergy() {
    ::Log::Info(SocialNetwork::IsStarted() ? "Initialized" : "Not Initialized");
    ::Log::Info(SocialNetwork::IsSignedIn() ? "You are signed in" : "You are not signed in");
    SocialNetwork::RequestFromFriends("Ask Energy", 1, this, [this](const std::vector<std::string>& recipients) {
        // Closing the dialog without a choice gives an empty list, so `front` is read only when
        // there is a recipient.
        recipients.empty() ? ::Log::Info("facebook ID is Null ") : KyrSendEnergy(recipients.front());
    });
}

void TestAskEnergy::KyrSendEnergy(const std::string& facebookId) {
    AskFriendService::Instance()->AskFriendEnergy(
        {"test", "test", facebookId}, this,
        [this](const AskFriendDto& request) { ShowStatus(fmt::format("ToUser Id: {}", request.toUserId)); },
        [this](const HttpErrorResultDto& failure) {
            ShowStatus("Error: " + failure.error.message);
            ::Log::Error(failure.error.message);
        });
}

void TestAskEnergy::OnTestAskFriend() {
    AskFriendService::Instance()->AskFriendEnergy(
        {"String", "Description", platform::Config::Get("socialFriendId")}, this,
        [](const AskFriendDto& request) { ::Log::Info(request.title); },
        [](const HttpErrorResultDto& failure) { ::Log::Info(failure.error.message); });
}

void TestAskEnergy::ShowStatus(const std::string& status) {
    if (statusUI) statusUI->text = status;
}

void TestAskEnergy::LoadPP() {
    const auto token = SocialNetwork::CurrentToken();
    // Without a token there is no user id to fetch a picture for.
    if (!token) return;
    SocialNetwork::FetchProfilePicture(token->userId, ProfilePictureSize, this, [this](const auto& png) {
        if (png) StorePicture(*png);
    });
}

void TestAskEnergy::StorePicture(const std::string& png) {
    const auto picture = Picture::FromPng(png);
    // The bytes must decode before they are written, so a bad download leaves the stored picture
    // as it was.
    if (!picture) return;
    if (pp1) pp1->picture = picture;
    platform::WriteFile(ProfilePictureFile(), png);
    LoadSprite();
}

void TestAskEnergy::LoadSprite() {
    if (!pp) return;
    // With no file yet, `pp` keeps the picture it has.
    if (const auto png = platform::ReadFile(ProfilePictureFile())) pp->picture = Picture::FromPng(*png);
}
