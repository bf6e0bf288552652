#pragma once

#include <functional>
#include <string>

#include "engine/base/per_run.h"
#include "engine/scene/event.h"
#include "platform/services/device.h"

/// A stand-in for signing in with Apple. One of each request's two callbacks runs in a later frame.
namespace platform::AppleSignIn {
enum class ErrorCode { Unknown, Canceled, NotHandled, Failed };
enum class CredentialState { Revoked, Authorized, NotFound };

/// Proof of who signed in; a quick login gives no name.
struct Credential {
    std::string user, identityToken, givenName;
};

/// Why a request gave nothing.
struct Error {
    ErrorCode code;
    std::string text;
};

using OnCredential = std::function<void(const Credential&)>;
using OnError = std::function<void(const Error&)>;

/// Only an Apple device offers it.
inline bool IsSupported() { return Device::RunsOn() == Device::System::Ios; }
void SignIn(Owner owner, OnCredential done, OnError failed);
/// Works only after an earlier SignIn on this device.
void QuickLogin(Owner owner, OnCredential done, OnError failed);
void GetCredentialState(const std::string& user, Owner owner, std::function<void(CredentialState)> done,
                        OnError failed);
/// What the player does in the system's settings.
void Revoke();

inline PerRun<Event<std::string>> CredentialsRevoked;
}  // namespace platform::AppleSignIn
