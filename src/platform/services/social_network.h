#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/scene/event.h"
#include "platform/surroundings.h"

/// A stand-in for a social network, with one account for each user of the machine. Callbacks run in a later frame.
namespace platform::SocialNetwork {
/// Proof of who is signed in.
struct AccessToken {
    std::string text, userId;
    std::vector<std::string> permissions;
};

/// How a sign-in or status request ended; `rawText` never holds the token.
struct Result {
    Outcome outcome;
    std::string error, rawText;
};

void Start(Owner owner, std::function<void()> done);
bool IsStarted();
void ReportActivation();

void SignIn(std::vector<std::string> permissions, Owner owner, std::function<void(const Result&)> done);
/// Succeeds when an earlier run signed in, and ends as Cancel when none did.
void FetchLoginStatus(Owner owner, std::function<void(const Result&)> done);
std::optional<AccessToken> CurrentToken();
inline bool IsSignedIn() { return CurrentToken().has_value(); }

/// Gives the ids of the friends who were picked; none when cancelled.
void RequestFromFriends(const std::string& message, int32_t maxRecipients, Owner owner,
                        std::function<void(const std::vector<std::string>& recipients)> done);
/// Gives the bytes of a square PNG; none on failure.
void FetchProfilePicture(const std::string& userId, int32_t size, Owner owner,
                         std::function<void(const std::optional<std::string>& png)> done);

/// False while one of the network's dialogs covers the game, then true.
inline PerRun<Event<bool>> GameShown;
}  // namespace platform::SocialNetwork
