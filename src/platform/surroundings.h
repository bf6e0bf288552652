#pragma once

#include <map>
#include <string>

#include "platform/services/device.h"

namespace platform {

/// A service that a phone gets from a third party and a desktop only imitates.
enum class StandIn {
    Dependencies,
    Ads,
    SocialNetwork,
    AppleSignIn,
    GameService,
    FriendRequest,
    ProfilePicture,
    ShareSheet,
    AdvertisingId,
    RemoteConfiguration,
};

/// How a request to a stand-in ends.
enum class Outcome { Succeed, Cancel, Fail };

/// What becomes of HTTP requests: `Junk` answers 200 with garbage and `Error` answers 500.
enum class NetworkState { On, Off, Junk, Error };

/// The world outside the game, which tests steer.
struct Surroundings {
    static Surroundings& Current();

    NetworkState network = NetworkState::On;
    double answerDelaySeconds = 0;
    std::map<StandIn, Outcome> outcomes;
    /// What the machine answers when asked what it is; a test makes it a phone to reach what only that phone offers.
    Device::System system = Device::System::Desktop;
    /// Secrets that name the player's social account and a friend's; when empty, the configuration decides.
    std::string socialAccount, socialFriend;
};

/// Surroundings that hold across relaunches for as long as this object lives; otherwise each run has its own.
struct LastingSurroundings : Surroundings {
    LastingSurroundings();
    LastingSurroundings(const LastingSurroundings&) = delete;
    ~LastingSurroundings();
};

inline Outcome OutcomeOf(StandIn service) { return Surroundings::Current().outcomes[service]; }

}  // namespace platform
