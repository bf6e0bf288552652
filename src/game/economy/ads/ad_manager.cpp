/*
 * Shows ads and turns the service's notices into the manager's own events. A show mutes the sound,
 * opens the loading panel, replaces the listeners of the previous show and then asks the service
 * for the ad. The answer arrives later through OnServiceNotice, which raises one of six events;
 * the listeners set by AwaitOutcome then pay the reward, close the panel and bring the sound back.
 * An ad that cannot be shown is reported as a failed show on the next frame, so it takes the same
 * way out.
 */
#include "game/economy/ads/ad_manager.h"

#include "game/core/audio/audio_manager.h"
#include "game/core/settings/run_time_data.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/framework/popup_manager.h"
#include "platform/services/ads.h"
#include "platform/storage/config.h"

namespace Managers {
namespace {

namespace Ads = platform::Ads;
using UI::MainScreen::Popups::PopupManager;

constexpr float PretendedAdSeconds = 4;

void RestoreAudio() {
    if (const auto audio = AudioManager::Instance()) audio->LoadVolumeLevels();
}

bool ShowIfAvailable(Ads::Format format) {
    if (!Ads::IsAvailable(format)) {
        Log::Info("Ad Manager: no {} is available", NameOf(format));
        return false;
    }
    Ads::Show(format);
    return true;
}

}  // namespace

DEFINE_TYPE(AdManager) {}

void AdManager::OnCreate() {
    AutoCleanupSingleton::OnCreate();
    // A copy stops here, so it neither subscribes to the service nor starts it again.
    if (IsCopy()) return;
    Node()->KeepAcrossScenes();
    ChooseAddProvider();
    // Subscribed before the start, so that no notice raised while starting is missed.
    Ads::Notified->Subscribe(this, &AdManager::OnServiceNotice);
    Ads::Start(platform::Config::Get("adApplicationKey"));
    ::Log::Info("Ad Manager: service started, integration valid: {}", Ads::ValidateIntegration());
    LoadInterstitialAd();
}

void AdManager::OnPauseChanged(bool paused) { Ads::SetPaused(paused); }

void AdManager::OnServiceNotice(const Ads::Notification& heard) {
    ::Log::Info("Ad Manager: {} {} {} {}", NameOf(heard.format), NameOf(heard.notice), heard.code, heard.description);
    // Notices of other formats, such as the offer wall, are logged but raise no event.
    if (heard.format != Ads::Format::RewardedVideo && heard.format != Ads::Format::Interstitial) return;
    switch (heard.notice) {
        case Ads::Notice::Opened:
        case Ads::Notice::Started: return OnAdOpeningEvent.Raise();
        // Either notice raises the reward event, so a format that reports only Shown still runs
        // the reward callback.
        case Ads::Notice::Rewarded:
        case Ads::Notice::Shown: return OnUserEarnedRewardEvent.Raise();
        case Ads::Notice::Closed: return OnAdClosedEvent.Raise();
        case Ads::Notice::ShowFailed: return OnAdFailedToShowEvent.Raise();
        case Ads::Notice::Ready: return OnAdLoadedEvent.Raise();
        case Ads::Notice::LoadFailed: return OnAdFailedToLoadEvent.Raise();
        default: return;
    }
}

void AdManager::ShowAdWithActionCallback(std::function<void()> rewardFunc, const std::string& adUnitId, AdType type) {
    if (const auto audio = AudioManager::Instance()) audio->MuteAudios();
    ::Log::Info("Ad Manager Show: {}Ad", NameOf(type));
    EventManager::Instance()->InvokeAdRewardEvent(NameOf(type));
    RunTimeDataManager::RTDInstance().willShowAdOnNextMainMenu = false;
    if (const auto popups = PopupManager::Instance()) popups->OpenLoadingPanel();
    // Must come before AwaitOutcome, or the reward of an earlier show would run again with this
    // one. It also drops listeners that other code put on these events.
    RemoveAllListeners();
    AwaitOutcome(std::move(rewardFunc), adUnitId);

    // The service says nothing of an ad that it never had.
    if (!Show(type)) CallNextFrame(this, [this] { OnAdFailedToShowEvent.Raise(); });
}

// RewardedInterstitial has no branch of its own and yields false, which the caller turns into a
// failed show. The watch statistic grows only when a rewarded ad was really handed to the service.
bool AdManager::Show(AdType type) {
    if (type == AdType::Interstitial) return ShowInterstitialAd();
    if (type != AdType::Rewarded || !LoadAndShowRewardedAd()) return false;
    SendAnalyzeAdRewardWatch();
    return true;
}

void AdManager::AwaitOutcome(std::function<void()> rewardFunc, const std::string& adUnitId) {
    const auto finishOn = [this](Event<>& outcome, const char* logLine) {
        // An ad that is first rewarded and then closed runs this twice, so closing the panel and
        // restoring the sound must bear repetition.
        outcome.Subscribe(this, [this, logLine] {
            ClosePanel();
            RestoreAudio();
            ::Log::Info(logLine);
        });
    };
    // An empty callback is left out, since calling it would throw; the analytics below are sent
    // all the same.
    if (rewardFunc) OnUserEarnedRewardEvent.Subscribe(this, std::move(rewardFunc));
    OnUserEarnedRewardEvent.Subscribe(this, [this, adUnitId] {
        SendAdRewarded(adUnitId);
        SendAnalyzeAdRewardEarned();
    });
    finishOn(OnUserEarnedRewardEvent, "AdEarnReward");
    finishOn(OnAdFailedToShowEvent, "AdFailedToShow");
    finishOn(OnAdFailedToLoadEvent, "AdFailedToLoad");
    finishOn(OnAdClosedEvent, "AdClosed");
}

bool AdManager::LoadAndShowRewardedAd() { return ShowIfAvailable(Ads::Format::RewardedVideo); }

bool AdManager::ShowInterstitialAd() {
    const bool shown = ShowIfAvailable(Ads::Format::Interstitial);
    // Requested whether or not an ad was shown, so a miss now can be filled for a later call. The
    // result is taken first, as it concerns the ad before this load.
    LoadInterstitialAd();
    return shown;
}

bool AdManager::ShowOfferWall() { return ShowIfAvailable(Ads::Format::OfferWall); }

void AdManager::LoadInterstitialAd() { Ads::Load(Ads::Format::Interstitial); }

void AdManager::ClosePanel() {
    ::Log::Info("TIMESCALE SET 1 RESUMED AFTEWR AD");
    PopupManager::RestoreTimeScale();
    if (const auto popups = PopupManager::Instance()) popups->CloseLoadingPanel();
}

void AdManager::SendAdRewarded(const std::string& adId) { EventManager::Instance()->InvokeAdRewardedEvent(adId); }
void AdManager::SendAnalyzeAdRewardWatch() { StatisticsManager::Instance()->ChangeDeltaInteger("AdRewardWatch", 1); }
void AdManager::SendAnalyzeAdRewardEarned() { StatisticsManager::Instance()->ChangeDeltaInteger("AdRewardEarned", 1); }

void AdManager::RemoveAllListeners() {
    // A new event of this class belongs in this list too, or its listeners would survive into the
    // next show.
    for (Event<>* event : {&OnAdLoadedEvent, &OnAdFailedToLoadEvent, &OnAdOpeningEvent, &OnAdFailedToShowEvent,
                           &OnUserEarnedRewardEvent, &OnAdClosedEvent}) {
        event->UnsubscribeAll();
    }
}

Routine AdManager::EditorWinRewardWithDelay(std::function<void()> action) {
    co_await RealSeconds(PretendedAdSeconds);
    // The action is called as it is, so it must not be empty.
    action();
}

}  // namespace Managers
