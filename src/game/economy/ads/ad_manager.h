#pragma once

#include "game/core/singleton.h"

namespace platform::Ads {
struct Notification;
}

namespace Managers {

/// The game's one door to the ad service; it keeps sound, time and the busy overlay in step with an ad.
class AdManager : public AutoCleanupSingleton<AdManager> {
    DECLARE_TYPE(AdManager, AutoCleanupSingleton<AdManager>);

public:
    enum class AdType { Interstitial, RewardedInterstitial, Rewarded };
    enum class AdProvider { DirectNetwork, Mediation };

    // Placements, which label the analytics event of a reward.
    static constexpr const char* Chest_Open = "chest_Open";
    static constexpr const char* Double_Coin = "double_Coin";
    static constexpr const char* Earn_Energy = "earn_Energy";
    static constexpr const char* Earn_Powerup = "earn_Powerup";
    static constexpr const char* Play_Armory_Range = "play_armory_range";
    static constexpr const char* Play_Event = "play_event";
    static constexpr const char* Watch_Coin = "watch_coin";
    static constexpr const char* Level_Repeat_Win = "level_Repeat_Win";
    static constexpr const char* Level_Repeat_Lose = "level_Repeat_Lose";
    static constexpr const char* New_3Levels = "new_3Levels";
    static constexpr const char* Over_4Replays = "over_4Replays";

    /// The reward runs only when the service reports it earned, and only for the latest show. This manager outlives
    /// scenes, so wrap a reward that captures a component in OwnedBy.
    void ShowAdWithActionCallback(std::function<void()> rewardFunc, const std::string& adUnitId, AdType type);
    /// The service starts by itself; reaching the manager after sign-in is all that it takes.
    void Init() {}
    /// These three are false when the service has nothing to show.
    bool LoadAndShowRewardedAd();
    bool ShowInterstitialAd();
    bool ShowOfferWall();
    void LoadInterstitialAd();
    void ChooseAddProvider() { ChosenAdProvider = AdProvider::Mediation; }
    void ClosePanel();
    void SendAdRewarded(const std::string& adId);
    void SendAnalyzeAdRewardWatch();
    void SendAnalyzeAdRewardEarned();
    void RemoveAllListeners();
    Routine EditorWinRewardWithDelay(std::function<void()> action);

    AdProvider ChosenAdProvider = AdProvider::DirectNetwork;
    Event<> OnAdLoadedEvent;
    Event<> OnAdFailedToLoadEvent;
    Event<> OnAdOpeningEvent;
    Event<> OnAdFailedToShowEvent;
    Event<> OnUserEarnedRewardEvent;
    Event<> OnAdClosedEvent;

private:
    void OnCreate() override;
    void OnPauseChanged(bool paused) override;
    void OnServiceNotice(const platform::Ads::Notification& heard);
    void AwaitOutcome(std::function<void()> rewardFunc, const std::string& adUnitId);
    bool Show(AdType type);
};

}  // namespace Managers
