/*
 * Plays the part of an ad service whose answers are notifications queued for the next frame. Start
 * records the key, Load makes an interstitial ready, and Show opens a placeholder and subscribes
 * to its end, from which the closing notifications follow. Readiness and the placeholder on screen
 * share one per-run state, and Show refuses while a placeholder is still up.
 */
#include "platform/services/ads.h"

#include "platform/services/ad_placeholder.h"
#include "platform/surroundings.h"

namespace platform::Ads {
namespace {

constexpr size_t KeyDigits = 8;
constexpr int32_t NoAdCode = 509;

struct State {
    std::optional<std::string> applicationKey;
    bool interstitialLoaded = false;
    Ref<AdPlaceholder> showing;
};

PerRun<State> state;

void Notify(Notification notification) {
    CallNextFrame(WholeRun(), [notification = std::move(notification)] { Notified->Raise(notification); });
}

void NotifyFailure(Format format, Notice notice) { Notify({format, notice, NoAdCode, "No ad to show"}); }

void Finish(Format format, bool watched) {
    if (format == Format::RewardedVideo && watched) {
        Notify({format, Notice::Ended});
        Notify({format, Notice::Rewarded});
    }
    Notify({format, Notice::Closed});
}

void OpenPlaceholder(Format format) {
    const Ref<SceneNode> node = Instantiate(Template::Find("platform/AdPlaceholder"));
    // A scene change must not take the placeholder away, since Closed follows only from its Ended
    // event.
    node->KeepAcrossScenes();
    state->showing = node->Get<AdPlaceholder>();
    state->showing->Ended.Subscribe(WholeRun(), [format](bool watched) { Finish(format, watched); });
    Notify({format, Notice::Opened});
    Notify({format, format == Format::RewardedVideo ? Notice::Started : Notice::Shown});
}

}  // namespace

void Start(const std::string& applicationKey) {
    state->applicationKey = applicationKey;
    Notify({Format::RewardedVideo, Notice::AvailabilityChanged});
}

bool ValidateIntegration() {
    // Before Start the empty text fails the length check. A key such as "12ab34cd" passes, while
    // "12AB34CD" does not, because capitals are outside the set.
    const std::string key = state->applicationKey.value_or("");
    return key.size() == KeyDigits && key.find_first_not_of("0123456789abcdef") == std::string::npos;
}

void Load(Format format) {
    if (format != Format::Interstitial || !state->applicationKey || OutcomeOf(StandIn::Ads) == Outcome::Fail)
        return NotifyFailure(format, Notice::LoadFailed);
    state->interstitialLoaded = true;
    Notify({format, Notice::Ready});
}

bool IsAvailable(Format format) {
    if (format == Format::Interstitial) return state->interstitialLoaded;
    return format == Format::RewardedVideo && state->applicationKey;
}

void Show(Format format) {
    const Outcome outcome = OutcomeOf(StandIn::Ads);
    if (!IsAvailable(format) || state->showing || outcome == Outcome::Fail)
        return NotifyFailure(format, Notice::ShowFailed);
    if (format == Format::Interstitial) state->interstitialLoaded = false;
    OpenPlaceholder(format);
    // Closing only after opening queues Opened, and Started or Shown, ahead of Closed.
    if (outcome == Outcome::Cancel) state->showing->Close();
}

void SetPaused(bool paused) {
    if (state->showing) state->showing->paused = paused;
}

}  // namespace platform::Ads
