/*
 * Signs the player in with a credential derived from the account secret, and remembers in a
 * preference whether this device was authorised. The requests go through one helper that picks the
 * success step or the error callback by the chosen outcome. SignIn sets the mark that QuickLogin
 * and GetCredentialState read, and Revoke sets it to zero.
 */
#include "platform/services/apple_sign_in.h"

#include "engine/scene/clock.h"
#include "platform/services/account_secret.h"
#include "platform/storage/preferences.h"
#include "platform/surroundings.h"

namespace platform::AppleSignIn {
namespace {

// Absent means that nobody has signed in, 1 authorised and 0 revoked. Revoke therefore writes 0
// instead of removing the key, which would read as NotFound.
constexpr std::string_view AuthorisedKey = "StandIn.AppleAuthorised";

Credential PlayersCredential(std::string givenName) {
    const std::string token = CredentialOf("apple", AccountSecret());
    // The user is a digest of the token, so the same account secret gives the same user at every
    // sign-in.
    return {PublicIdOf(token), token, std::move(givenName)};
}

void Request(Owner owner, std::function<void()> succeed, OnError failed) {
    CallNextFrame(owner, [succeed, failed] {
        switch (OutcomeOf(StandIn::AppleSignIn)) {
            case Outcome::Succeed: return succeed();
            case Outcome::Cancel: return failed({ErrorCode::Canceled, "The request was cancelled"});
            case Outcome::Fail: return failed({ErrorCode::Failed, "The service cannot be reached"});
        }
    });
}

}  // namespace

void SignIn(Owner owner, OnCredential done, OnError failed) {
    const auto authorise = [done] {
        Preferences::SetInt(AuthorisedKey, 1);
        done(PlayersCredential("Recruit"));
    };
    Request(owner, authorise, failed);
}

void QuickLogin(Owner owner, OnCredential done, OnError failed) {
    const auto recall = [done, failed] {
        if (Preferences::GetInt(AuthorisedKey) == 1)
            done(PlayersCredential(""));
        else
            failed({ErrorCode::NotHandled, "Nobody has signed in on this device"});
    };
    Request(owner, recall, failed);
}

void GetCredentialState(const std::string& user, Owner owner, std::function<void(CredentialState)> done,
                        OnError failed) {
    const auto report = [user, done] {
        // Another user's id is NotFound even while the player is authorised.
        if (!Preferences::Has(AuthorisedKey) || user != PlayersCredential("").user)
            done(CredentialState::NotFound);
        else
            done(Preferences::GetInt(AuthorisedKey) == 1 ? CredentialState::Authorized : CredentialState::Revoked);
    };
    Request(owner, report, failed);
}

void Revoke() {
    Preferences::SetInt(AuthorisedKey, 0);
    CallNextFrame(WholeRun(), [] { CredentialsRevoked->Raise("Credentials revoked"); });
}

}  // namespace platform::AppleSignIn
