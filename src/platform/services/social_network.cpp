/*
 * Simulates a social network whose outcomes come from the surroundings. A list of permissions in
 * the preferences marks the user as signed in: SignIn writes or deletes it, and CurrentToken
 * rebuilds the token from the account secret while it is there. Sign-in and friend requests pass
 * through ShowDialog, which hides the game for a frame; status and picture requests merely wait
 * for the next one.
 */
#include "platform/services/social_network.h"

#include <stb/stb_image_write.h>

#include "engine/base/log.h"
#include "engine/scene/clock.h"
#include "platform/services/account_secret.h"
#include "platform/storage/config.h"
#include "platform/storage/preferences.h"

namespace platform::SocialNetwork {
namespace {

constexpr std::string_view Provider = "social";
constexpr std::string_view PermissionsKey = "StandIn.SocialPermissions";

PerRun<bool> started;

Result ResultOf(Outcome outcome) {
    switch (outcome) {
        case Outcome::Succeed: return {outcome, "", R"({"signedIn":true})"};
        case Outcome::Cancel: return {outcome, "", R"({"cancelled":true})"};
        case Outcome::Fail: break;
    }
    return {outcome, "The social network cannot be reached", R"({"error":"unreachable"})"};
}

/// Covers the game for a frame, as the network's own dialog would.
void ShowDialog(std::function<void()> closed) {
    // The wait belongs to the whole run and not to the caller's owner, so the game is shown again
    // even if that owner has gone. Callers therefore check the owner themselves in `closed`.
    GameShown->Raise(false);
    CallNextFrame(WholeRun(), [closed] {
        GameShown->Raise(true);
        closed();
    });
}

/// A mirrored pattern of squares that is the same whenever the id is.
std::string DrawEmblem(const std::string& userId, int32_t size) {
    constexpr int32_t Cells = 7;
    constexpr std::array<uint8_t, 3> Ground = {0x3a, 0x42, 0x30}, Mark = {0xe8, 0xe2, 0xcf};
    // Each cell of the 7 by 7 grid has its own bit, at row * 7 + column. With the border left out
    // and the right half mirrored, only 15 of them matter: rows 1 to 5 and columns 1 to 3.
    const uint64_t pattern = StableHash(userId);
    std::vector<std::array<uint8_t, 3>> pixels;
    for (int32_t y = 0; y < size; ++y) {
        for (int32_t x = 0; x < size; ++x) {
            // Measuring from the nearer side makes the mirror image. At size 70, x = 25 and x = 44
            // are both 25 from their edge and fall in column 2. The column never passes 3, so
            // testing for column 0 covers the left and right borders alike.
            const int32_t row = y * Cells / size, column = std::min(x, size - 1 - x) * Cells / size;
            const bool border = column == 0 || row == 0 || row == Cells - 1;
            pixels.push_back(!border && (pattern >> (row * Cells + column) & 1) ? Mark : Ground);
        }
    }
    std::string png;
    const auto append = [](void* to, void* bytes, int count) {
        static_cast<std::string*>(to)->append(static_cast<char*>(bytes), count);
    };
    // Three bytes make a pixel, and the final 0 tells the library that the rows are packed without
    // gaps.
    stbi_write_png_to_func(append, &png, size, size, Ground.size(), pixels.data(), 0);
    return png;
}

}  // namespace

void Start(Owner owner, std::function<void()> done) {
    CallNextFrame(WholeRun(), [owner, done] {
        // Recorded even when the owner has gone, because the outcome serves the whole run.
        started = OutcomeOf(StandIn::Dependencies) == Outcome::Succeed;
        if (owner) done();
    });
}

bool IsStarted() { return *started; }

void ReportActivation() { Log::Info("Social network: application active"); }

void SignIn(std::vector<std::string> permissions, Owner owner, std::function<void(const Result&)> done) {
    ShowDialog([permissions, owner, done] {
        const Outcome outcome = OutcomeOf(StandIn::SocialNetwork);
        // A cancelled or failed attempt also ends an earlier sign-in. The preference is settled
        // before `done` runs, so CurrentToken already agrees with the result there.
        if (outcome == Outcome::Succeed)
            Preferences::SetString(PermissionsKey, Join(permissions, ","));
        else
            Preferences::Delete(PermissionsKey);
        if (owner) done(ResultOf(outcome));
    });
}

void FetchLoginStatus(Owner owner, std::function<void(const Result&)> done) {
    CallNextFrame(owner, [done] {
        const Outcome outcome = OutcomeOf(StandIn::SocialNetwork);
        // Success without a stored sign-in turns into Cancel, while a simulated failure is passed
        // on even if the user is signed in.
        done(ResultOf(outcome == Outcome::Succeed && !IsSignedIn() ? Outcome::Cancel : outcome));
    });
}

std::optional<AccessToken> CurrentToken() {
    if (!Preferences::Has(PermissionsKey)) return std::nullopt;
    const std::string credential = CredentialOf(Provider, AccountSecret());
    return AccessToken{credential, PublicIdOf(credential), Split(Preferences::GetString(PermissionsKey), ',')};
}

void RequestFromFriends(const std::string& message, int32_t maxRecipients, Owner owner,
                        std::function<void(const std::vector<std::string>&)> done) {
    Log::Info("Social network: request \"{}\"", message);
    ShowDialog([maxRecipients, owner, done] {
        const std::string& steered = Surroundings::Current().socialFriend;
        // A friend named by the surroundings wins over the configured one. The name goes through
        // the same derivation as the user's own secret in CurrentToken, so another account's
        // secret yields that account's user id.
        const std::string friendId =
            steered.empty() ? Config::Get("socialFriendId") : PublicIdOf(CredentialOf(Provider, steered));
        const bool picked =
            OutcomeOf(StandIn::FriendRequest) == Outcome::Succeed && maxRecipients > 0 && !friendId.empty();
        if (owner) done(picked ? std::vector{friendId} : std::vector<std::string>{});
    });
}

void FetchProfilePicture(const std::string& userId, int32_t size, Owner owner,
                         std::function<void(const std::optional<std::string>&)> done) {
    CallNextFrame(owner, [userId, size, done] {
        done(OutcomeOf(StandIn::ProfilePicture) == Outcome::Succeed ? std::optional(DrawEmblem(userId, size))
                                                                    : std::nullopt);
    });
}

}  // namespace platform::SocialNetwork
