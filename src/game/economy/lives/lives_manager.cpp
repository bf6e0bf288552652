/*
 * Keeps the stock of lives and two countdowns, one to the next life and one for unlimited lives.
 * The saved record holds the counts and the start times; initTimer derives the countdowns from
 * them at launch, after a pause and after the record is replaced. In between, the callback
 * provider steps them once a frame. Changes to the stock go to the record, are saved, and reach
 * the displays through events.
 */
#include "game/economy/lives/lives_manager.h"

#include "engine/scene/phase.h"

namespace Quorvane::Common::TimeBasedLifeSystem {
namespace {

using DataPersistance::LivesManagerData;

LivesManagerData& Saved() { return LivesManagerData::Data(); }

/// Counts in universal time, so that travel and summer time neither give nor take lives.
double SecondsSince(DateTime moment) { return (DateTime::UtcNow() - moment.ToUtc()).TotalSeconds(); }

}  // namespace

ON_PHASE(Launch) { LivesManager::FirstInitialize(); }

DEFINE_TYPE(LivesManagerCallbackProvider) {}

// Unscaled time keeps the countdown in pace with the real clock that calculateLifeRecovery uses.
void LivesManagerCallbackProvider::OnFrame() { LivesManager::Instance()->stepRecoveryTime(Time::UnscaledDelta()); }

void LivesManagerCallbackProvider::OnPauseChanged(bool paused) { LivesManager::Instance()->SetPaused(paused); }

void LivesManagerCallbackProvider::OnDestroy() {
    Log::Info("lives: saving at the end of the run");
    LivesManagerData::Save();
}

DEFINE_TYPE(LivesManager::BaseOptions) {
    FIELD(DefaultMaxLives);
    FIELD(DefaultMaxOverloadLives);
    FIELD(MinutesToRecover);
}

DEFINE_TYPE(LivesManager::Texts) {
    FIELD(FullLives);
    FIELD(Infinite);
}

DEFINE_TYPE(LivesManager::AdvancedOptions) {
    FIELD(CustomTexts);
    FIELD(SimpleHourFormat);
    FIELD(AllOrNothing);
    FIELD(DeleteSaveOnLoad);
}

DEFINE_TYPE(LivesManager) {
    FIELD(BaseSettings);
    FIELD(AdvancedSettings);
    FIELD(secondsToNextLife).RunTime();
    FIELD(remainingSecondsWithInfiniteLives).RunTime();
    OPERATION(ConsumeLife);
    OPERATION(GiveLives);
    OPERATION(FillLives);
    OPERATION(GiveInifinite);
}

void LivesManager::FirstInitialize() {
    const Ref<LivesManager> manager = Instance();
    if (std::exchange(manager->isInitialized, true)) return;
    const Ref<SceneNode> host = SceneNode::Create("LivesManagerCallbackProvider");
    host->KeepAcrossScenes();
    host->Add<LivesManagerCallbackProvider>();

    Log::Info("lives: starting");
    // Must come before initTimer, which fills an incomplete record with the defaults.
    if (manager->AdvancedSettings.DeleteSaveOnLoad) LivesManagerData::DeleteSave();
    manager->initTimer();
    // A cleared store also empties this record, so it is completed and the countdowns are derived
    // again.
    SaveStore::Cleared->Subscribe(manager.Get(), &LivesManager::initTimer);
}

int32_t LivesManager::Lives() const { return Saved().Lives.value(); }
int32_t LivesManager::MaxLives() const { return Saved().MaxLives.value(); }
int32_t LivesManager::MaxOverloadLives() const { return Saved().MaxOverloadLives.value(); }

void LivesManager::SetMaxLives(int32_t lives) {
    Saved().MaxLives = lives;
    OnMaxLivesChanged.Raise(lives);
}

void LivesManager::SetMaxOverloadLives(int32_t lives) {
    Saved().MaxOverloadLives = lives;
    OnMaxOverloadLivesChanged.Raise(lives);
}

int32_t LivesManager::Ceiling(EnergyGainType type) const {
    return type == EnergyGainType::Overload ? MaxOverloadLives() : MaxLives();
}

// Must run before the counts are read, since value() throws on an empty optional. If one of the
// three counts is missing, the whole record starts over, including any unlimited time.
void LivesManager::CompleteNewRecord() {
    if (Saved().MaxOverloadLives && Saved().MaxLives && Saved().Lives) return;
    Saved() = LivesManagerData();
    Saved().Lives = BaseSettings.DefaultMaxLives;
    Saved().RecoveryStartTime = DateTime::Now();
    SetMaxOverloadLives(BaseSettings.DefaultMaxOverloadLives);
    SetMaxLives(BaseSettings.DefaultMaxLives);
}

void LivesManager::initTimer() {
    CompleteNewRecord();
    const double infiniteSeconds = Saved().InfiniteLivesMinutes * 60.0;
    // Ten minutes that began four minutes ago leave 600 - 240 = 360 seconds; a period that is over
    // gives 0 rather than a negative rest.
    remainingSecondsWithInfiniteLives = std::max(infiniteSeconds - SecondsSince(Saved().InfiniteLivesStartTime), 0.0);
    if (!HasInfiniteLives()) {
        Log::Info("lives: calculating remaining seconds");
        secondsToNextLife = calculateLifeRecovery();
    }
    calculateSteps = true;
    notifyAll();
}

// Credits the lives earned since the saved start and returns the seconds to the next one. With 5
// of 8 lives, 30 minutes a life and a start 70 minutes ago, the loop runs twice: lives become 7,
// the start moves on by 60 minutes, and 1800 - 600 = 1200 seconds remain.
double LivesManager::calculateLifeRecovery() {
    DateTime& start = Saved().RecoveryStartTime;
    while (!HasMaxLives() && SecondsSince(start) >= SecondsToRecover()) {
        Saved().Lives = AdvancedSettings.AllOrNothing ? MaxLives() : Lives() + 1;
        // Moves on by one interval instead of jumping to now, so the part of an interval that has
        // already passed still counts.
        start = (start.ToUtc() + TimeSpan::FromSeconds(SecondsToRecover())).ToLocal();
    }
    LivesManagerData::Save();
    return HasMaxLives() ? 0 : SecondsToRecover() - SecondsSince(start);
}

void LivesManager::stepRecoveryTime(double seconds) {
    if (!calculateSteps) return;
    if (HasInfiniteLives()) return StepInfiniteLives(seconds);
    // Nothing counts down while no life is due: at or above MaxLives, or, with AllOrNothing, as
    // long as one life is left.
    if (AdvancedSettings.AllOrNothing ? Lives() != 0 : HasMaxLives()) return;

    secondsToNextLife -= seconds;
    if (secondsToNextLife > 0) return notifyRecoveryTimeChanged();
    // The clock restarts first, so that the save which holds the new life cannot earn it a second time.
    RestartRecovery();
    // If this fills the stock, as from 7 to 8 of 8, GiveLives goes through FillLives, which sets
    // the countdown to 0 again.
    GiveLives(AdvancedSettings.AllOrNothing ? MaxLives() : 1, EnergyGainType::Normal);
}

void LivesManager::StepInfiniteLives(double seconds) {
    remainingSecondsWithInfiniteLives = std::max(remainingSecondsWithInfiniteLives - seconds, 0.0);
    if (!HasInfiniteLives()) {
        // The period is erased from the record when it ends. The lives event is needed too, as the
        // text changes from the unlimited sign back to a number.
        Saved().InfiniteLivesMinutes = 0;
        Saved().InfiniteLivesStartTime = DateTime::MinValue;
        notifyLivesChanged();
    }
    notifyRecoveryTimeChanged();
}

void LivesManager::SetPaused(bool paused) {
    if (paused) {
        // Frames count for nothing during a pause; on return initTimer works out the time away
        // from the saved start times.
        calculateSteps = false;
        applicationWasPaused = true;
        LivesManagerData::Save();
    } else if (std::exchange(applicationWasPaused, false)) {
        initTimer();
    }
}

// Sets the saved start and the countdown together. They describe the same wait and would disagree
// after the next initTimer if only one were changed.
void LivesManager::RestartRecovery() {
    Saved().RecoveryStartTime = DateTime::Now();
    secondsToNextLife = SecondsToRecover();
}

// Saves the whole record, so callers make their other changes to it first, such as a restarted
// clock, and both land in one save.
void LivesManager::StoreLives(int32_t lives) {
    Saved().Lives = lives;
    LivesManagerData::Save();
    notifyAll();
}

bool LivesManager::ConsumeLife() {
    // Unlimited lives allow play without taking a life, even when the stock is zero.
    if (HasInfiniteLives()) return true;
    if (!CanPlay()) return false;
    // No clock runs for a full stock, so going from 8 of 8 to 7 starts a whole wait. An overloaded
    // stock, say 10 of 8, drops to 9 and leaves the clock alone, since nothing recovers above
    // MaxLives.
    if (AdvancedSettings.AllOrNothing ? Lives() == 1 : Lives() <= MaxLives()) RestartRecovery();
    StoreLives(Lives() - 1);
    return true;
}

void LivesManager::GiveLives(int32_t numLives, EnergyGainType energyGainType) {
    // With 9 lives and limits of 8 and 10, a Normal gift has room -1 and does nothing, while an
    // Overload gift of 3 has room 1 and stops at 10.
    const int32_t room = Ceiling(energyGainType) - Lives();
    if (room <= 0 || HasInfiniteLives()) return;
    if (numLives >= room) return FillLives(energyGainType);
    StoreLives(Lives() + numLives);
}

void LivesManager::FillLives(EnergyGainType type) {
    if (HasInfiniteLives()) return;
    secondsToNextLife = 0;
    StoreLives(Ceiling(type));
}

void LivesManager::GiveInifinite(int32_t minutes) {
    if (minutes < 1) return;
    if (!HasInfiniteLives()) {
        // FillLives sets the stock instead of adding to it, so this test keeps an overloaded stock
        // from falling to MaxLives.
        if (Lives() <= MaxLives()) FillLives(EnergyGainType::Normal);
        Saved().InfiniteLivesStartTime = DateTime::Now();
        Saved().InfiniteLivesMinutes = 0;
    }
    // A running period is extended and keeps its start. Five minutes added four minutes into a
    // period of ten give 15 saved minutes, of which 660 seconds are left, the same as the
    // countdown's 360 + 300.
    Saved().InfiniteLivesMinutes += minutes;
    remainingSecondsWithInfiniteLives += minutes * 60.0;
    LivesManagerData::Save();
    notifyAll();
}

void LivesManager::ResizeSlots(int32_t maxLives) {
    // Must compare with the old limit. A full stock may have a start time from long ago, and
    // without the restart initTimer would credit lives for that time as soon as the limit grows.
    if (Lives() == MaxLives() && !HasInfiniteLives()) RestartRecovery();
    SetMaxLives(maxLives);
}

void LivesManager::AddLifeSlots(int32_t quantity, bool fillLives) {
    ResizeSlots(MaxLives() + quantity);
    // The larger value is taken so that filling does not lower an overloaded stock.
    StoreLives(fillLives && !HasInfiniteLives() ? std::max(Lives(), MaxLives()) : Lives());
    initTimer();
}

void LivesManager::SetLifeSlots(int32_t quantity, bool fillLives) {
    ResizeSlots(quantity);
    StoreLives(fillLives ? quantity : Lives());
    initTimer();
}

void LivesManager::ResetLivesSaveData() {
    LivesManagerData::DeleteSave();
    initTimer();
}

void LivesManager::CloudLoadLivesData(const LivesManagerData& newData) {
    Saved().CopyFrom(newData);
    // Credits the time since the copied start times, and replaces an incomplete copy with
    // defaults; the save afterwards stores that result.
    initTimer();
    LivesManagerData::Save();
}

double LivesManager::SecondsToFullLives() const {
    // Needs at least one missing life. With 5 of 8 lives and 600 seconds to the next, this is 600
    // + 1800 * 2 = 4200 seconds.
    return secondsToNextLife + SecondsToRecover() * (MaxLives() - Lives() - 1);
}

std::string LivesManager::LivesText() const {
    return HasInfiniteLives() ? AdvancedSettings.CustomTexts.Infinite : std::to_string(Lives());
}

TimeSpan LivesManager::RemainingTimeSpan() const {
    return TimeSpan::FromSeconds(HasInfiniteLives() ? remainingSecondsWithInfiniteLives : secondsToNextLife);
}

std::string LivesManager::RemainingTimeString() const {
    const std::string& full = AdvancedSettings.CustomTexts.FullLives;
    if (HasMaxLives() && !HasInfiniteLives() && !full.empty()) return full;

    const TimeSpan left = RemainingTimeSpan();
    // Minutes are not wrapped at the hour: exactly one hour reads 60:00, and 90 seconds read
    // 01:30.
    if (left.TotalHours() <= 1) return fmt::format("{:02}:{:02}", ToInt(left.TotalMinutes()), left.Seconds());
    if (AdvancedSettings.SimpleHourFormat) return fmt::format(">{} hr", RoundToInt(left.TotalHours()));
    return left.ToText().substr(0, std::string_view("hh:mm:ss").size());
}

LivesStatus LivesManager::getCurrentLivesStatus() const { return {Lives(), HasInfiniteLives(), LivesText()}; }

void LivesManager::notifyAll() {
    notifyRecoveryTimeChanged();
    notifyLivesChanged();
}

void LivesManager::notifyLivesChanged() { OnLivesChanged.Raise(getCurrentLivesStatus()); }

void LivesManager::notifyRecoveryTimeChanged() { OnRecoveryTimeChanged.Raise(RemainingTimeString()); }

}  // namespace Quorvane::Common::TimeBasedLifeSystem
