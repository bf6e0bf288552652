#pragma once

#include <string>

#include "engine/base/per_run.h"
#include "engine/scene/event.h"

/// Ads as a plain placeholder with a countdown; closing it early forfeits the reward.
namespace platform::Ads {
/// There is never an offer wall or a banner to show.
enum class Format { RewardedVideo, Interstitial, OfferWall, Banner };
enum class Notice {
    AvailabilityChanged,
    Ready,
    LoadFailed,
    Opened,
    Started,
    Ended,
    Rewarded,
    Shown,
    Closed,
    ShowFailed
};

/// What the service says of an ad; failures carry a code and a description.
struct Notification {
    Format format;
    Notice notice;
    int32_t code = 0;
    std::string description;
};

void Start(const std::string& applicationKey);
/// Whether the service was started with a well-formed key.
bool ValidateIntegration();
/// Interstitials need this before each show; Ready or LoadFailed follows.
void Load(Format format);
bool IsAvailable(Format format);
/// A video gives Opened, Started, then Ended and Rewarded if it runs out, then Closed. An interstitial gives Opened,
/// Shown and Closed. Either may give ShowFailed alone.
void Show(Format format);
/// Holds the countdown.
void SetPaused(bool paused);

/// Raised in a later frame than the call that caused it.
inline PerRun<Event<Notification>> Notified;
}  // namespace platform::Ads
