/*
 * Offers the rest of the game a stock of lives with two limits, a normal one up to which lives
 * recover and a higher one that gifts may reach. Callers spend and give lives through the manager,
 * while displays read its texts and subscribe to its events. The counts are read from the saved
 * record, and the countdowns are kept in the manager itself. A separate component passes frames
 * and pauses to its private methods.
 */
#pragma once

#include "game/core/singleton.h"
#include "game/economy/lives/lives_manager_data.h"

namespace Quorvane::Common::TimeBasedLifeSystem {

/// What a display needs to show the lives.
struct LivesStatus {
    // The real stock, also while unlimited lives run; LivesText shows the unlimited sign then.
    int32_t CurrentLives = 0;
    bool HasInfiniteLives = false;
    std::string LivesText;
};

/// Gives the lives manager its frames and pauses.
class LivesManagerCallbackProvider : public Component {
    DECLARE_TYPE(LivesManagerCallbackProvider, Component);

    void OnFrame() override;
    void OnPauseChanged(bool paused) override;
    void OnDestroy() override;
};

/// The energy that battles cost: it recovers on the device's clock, also while the game is closed.
class LivesManager : public ScriptableSingleton<LivesManager> {
    DECLARE_TYPE(LivesManager, ScriptableSingleton<LivesManager>);

public:
    /// Where a gift stops: at MaxLives, or at MaxOverloadLives.
    enum class EnergyGainType { Normal, Overload };

    // The two limits are copied into a new or incomplete record only, so changing them here does
    // not alter existing saves. MinutesToRecover is read at each use and applies to them at once.
    struct BaseOptions {
        DECLARE_RECORD(BaseOptions);
        int32_t DefaultMaxLives = 8;
        int32_t DefaultMaxOverloadLives = 10;
        double MinutesToRecover = 30;
    };
    struct Texts {
        DECLARE_RECORD(Texts);
        // When this is empty, a full stock shows the remaining time instead.
        std::string FullLives = "Full";
        std::string Infinite = "∞";
    };
    struct AdvancedOptions {
        DECLARE_RECORD(AdvancedOptions);
        Texts CustomTexts;
        // Matters only for waits of more than one hour.
        bool SimpleHourFormat = false;
        /// Lives recover only from zero, and then all at once.
        bool AllOrNothing = false;
        bool DeleteSaveOnLoad = false;
    };

    static void FirstInitialize();

    int32_t Lives() const;
    int32_t MaxLives() const;
    int32_t MaxOverloadLives() const;
    // Changes the limit and raises its event, but neither saves nor adjusts the lives or the
    // clock; AddLifeSlots and SetLifeSlots do that as well.
    void SetMaxLives(int32_t lives);
    void SetMaxOverloadLives(int32_t lives);
    bool HasLive() const { return Lives() != 0; }
    // Looks at the stock alone. ConsumeLife checks for unlimited lives before it asks this.
    bool CanPlay() const { return Lives() > 0; }
    bool HasMaxLives() const { return Lives() >= MaxLives(); }
    bool HasMaxOverloadingLives() const { return Lives() >= MaxOverloadLives(); }
    // Follows the countdown, not the record, so it is right only after initTimer has run.
    bool HasInfiniteLives() const { return remainingSecondsWithInfiniteLives > 0; }
    double SecondsToNextLife() const { return secondsToNextLife; }
    double SecondsToFullLives() const;
    std::string LivesText() const;
    /// Of unlimited energy while that runs, otherwise until the next life.
    TimeSpan RemainingTimeSpan() const;
    std::string RemainingTimeString() const;

    bool ConsumeLife();
    void GiveLives(int32_t numLives, EnergyGainType energyGainType);
    void GiveOneLife(EnergyGainType type) { GiveLives(1, type); }
    void GiveTwoLife(EnergyGainType type) { GiveLives(2, type); }
    void GiveThreeLife(EnergyGainType type) { GiveLives(3, type); }
    void FillLives(EnergyGainType type);
    // Adds to a period that is still running; less than one minute is ignored.
    void GiveInifinite(int32_t minutes);
    // Changes the limit by this quantity, whereas SetLifeSlots makes the quantity the new limit.
    void AddLifeSlots(int32_t quantity, bool fillLives);
    void SetLifeSlots(int32_t quantity, bool fillLives);
    void ResetLivesSaveData();
    void CloudLoadLivesData(const DataPersistance::LivesManagerData& newData);
    void notifyAll();
    void notifyLivesChanged();
    void notifyRecoveryTimeChanged();

    BaseOptions BaseSettings;
    AdvancedOptions AdvancedSettings;
    Event<LivesStatus> OnLivesChanged;
    Event<std::string> OnRecoveryTimeChanged;
    Event<int32_t> OnMaxLivesChanged;
    Event<int32_t> OnMaxOverloadLivesChanged;

private:
    friend class LivesManagerCallbackProvider;

    void CompleteNewRecord();
    void initTimer();
    double calculateLifeRecovery();
    void stepRecoveryTime(double seconds);
    void StepInfiniteLives(double seconds);
    void SetPaused(bool paused);
    void RestartRecovery();
    void StoreLives(int32_t lives);
    void ResizeSlots(int32_t maxLives);
    int32_t Ceiling(EnergyGainType type) const;
    double SecondsToRecover() const { return BaseSettings.MinutesToRecover * 60; }
    LivesStatus getCurrentLivesStatus() const;

    double secondsToNextLife = 0;
    double remainingSecondsWithInfiniteLives = 0;
    // False until the first initTimer and during a pause, when stepRecoveryTime does nothing.
    bool calculateSteps = false;
    // Lets a resume recalculate only if a pause came before it.
    bool applicationWasPaused = false;
    // Prevents a second callback provider, which would step the countdowns twice a frame.
    bool isInitialized = false;
};

}  // namespace Quorvane::Common::TimeBasedLifeSystem
