/*
 * Keeps one profile picture as a PNG file in the save folder. Download fetches and writes it and
 * then calls back, after which Stored can read and decode it.
 */
#include "game/ui/framework/profile_picture.h"

#include "engine/render/picture.h"
#include "platform/services/social_network.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace ProfilePicture {
namespace {

constexpr int32_t Pixels = 240;

std::filesystem::path File() { return platform::DataFolder::Save() / "FacebookImage.png"; }

}  // namespace

std::shared_ptr<Picture> Stored() {
    const auto png = platform::ReadFile(File());
    return png ? Picture::FromPng(*png) : nullptr;
}

void Download(Owner owner, std::function<void()> stored) {
    const auto token = platform::SocialNetwork::CurrentToken();
    if (!platform::SocialNetwork::IsStarted() || !token || token->userId.empty()) return;
    platform::SocialNetwork::FetchProfilePicture(token->userId, Pixels, owner, [stored](const auto& png) {
        // Decodes the bytes only as a test, so a broken download leaves the existing file as it
        // was.
        if (!png || !Picture::FromPng(*png)) return Log::Info("The profile picture could not be fetched");
        Log::Info("waiting{}", png->size());
        platform::WriteFile(File(), *png);
        // Comes after the write, since the callback may read the file at once.
        stored();
    });
}

}  // namespace ProfilePicture
