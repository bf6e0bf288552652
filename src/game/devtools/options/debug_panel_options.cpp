/*
 * Feeds the developer panel: it builds the list of rows and holds the getters and setters behind
 * the switches, numbers and choices. At the FirstScene phase the single options object makes its
 * rows and hands them to DebugPanel, and from then on the callbacks in those rows work on that
 * same object. The tuning values live in the common settings, some of them converted to panel
 * units on the way in and out, while the crash mode, chosen level and host text live in the
 * object. A setter first puts the value in place and then calls Stored, which tells listeners and,
 * for the common settings, saves.
 */
#include "game/devtools/options/debug_panel_options.h"

#include "engine/scene/phase.h"
#include "engine/ui/debug_panel.h"
#include "game/core/settings/common_settings.h"
#include "game/core/settings/scene_settings.h"
#include "platform/services/frame_rate_monitor.h"

namespace {

// The rows' callbacks keep a plain pointer to this object, so it has to stay alive for as long as
// the panel can call them.
PerRun<std::unique_ptr<DebugPanelOptions>> instance;

// The panel shows these in friendlier units than the settings keep.
constexpr float SwipeFactor = 10;
// The row's range of 0 to 20 is 0 to 4 in the settings.
constexpr float SensitivityFactor = 5;
// Shared by power and fall-off: the power row's 0 to 25 is 0 to 10 in the settings, and the
// fall-off row's 5 to 15 is 2 to 6.
constexpr float CounterDragFactor = 2.5f;

// Asked for again at each use, so no reference to the settings is kept between calls.
CommonSettings& Common() { return CommonSettingsManager::CommonSettingsInstance(); }

/// The developer tools that live in scenes, by the operations that open them; a build without one offers no row for it.
struct DeveloperTool {
    std::string_view label;
    // A type name, a dot and an operation name, which StaticOperation splits at the last dot.
    std::string_view operation;
};
constexpr DeveloperTool DeveloperTools[] = {
    {"Developer Menu", "DevMenuTabManager.ToggleMenu"},
    {"Weapon Test Scene", "WeaponTestManager.OpenScene"},
    {"Automatic Play", "AutoPlayerAllGame.PlayTheCampaign"},
    {"Play This Battle", "AutoPlayer.PlayThisBattle"},
};

// Looks the operation up by name at run time, so this code needs no header of the tool and a
// missing type gives null. "DevMenuTabManager.ToggleMenu" becomes the type "DevMenuTabManager" and
// the operation "ToggleMenu". Only a static operation without parameters gets through, because the
// row calls it with neither an object nor arguments.
const Operation* StaticOperation(std::string_view typeAndName) {
    // Should the text have no dot, rfind gives npos and npos + 1 wraps to 0, so both lookups take
    // the whole text.
    const size_t dot = typeAndName.rfind('.');
    const Type* type = Type::Find(typeAndName.substr(0, dot));
    const Operation* operation = type ? type->FindOperation(typeAndName.substr(dot + 1), 0) : nullptr;
    return operation && operation->isStatic && operation->parameters.empty() ? operation : nullptr;
}

// Makes a choice row from an enum. The names follow the order of AllValues, but the index is the
// enum's own number, cast both ways. The two agree only while the values run 0, 1, 2 and so on in
// that same order, so an enum with gaps or another start must not be used here.
template <class E>
DebugOption::Choice ChoiceOf(std::function<E()> get, std::function<void(E)> set) {
    std::vector<std::string> names;
    for (const E value : AllValues<E>()) names.emplace_back(NameOf(value));
    return {[get] { return static_cast<int32_t>(get()); },
            [set](int32_t index) {
                // With three values, 0 to 2 are taken, while -1 or 3 is dropped: nothing is stored
                // and no event is raised.
                if (index >= 0 && index < Count(AllValues<E>())) set(static_cast<E>(index));
            },
            std::move(names)};
}

}  // namespace

// The rows are built once, at this moment, so what they offer is settled here; only the values
// behind them are read afresh through the getters.
ON_PHASE(FirstScene) { DebugPanel::AddOptions(DebugPanelOptions::Instance().Rows()); }

DebugPanelOptions& DebugPanelOptions::Instance() {
    if (!*instance) instance = std::make_unique<DebugPanelOptions>();
    return **instance;
}

// The shared last step of the setters. The new value must already be in place, since a listener
// may read it back through the getter and the save writes what is current. Values held only in
// this object pass false, which spares a pointless save.
void DebugPanelOptions::Stored(const std::string& name, bool persisted) {
    PropertyChanged.Raise(name);
    if (persisted) SaveSettings();
}

void DebugPanelOptions::SaveSettings() {
    Log::Info("Settings Saved");
    // When a scene's settings exist, the whole save is left to them; the common file is written
    // directly only in the other case.
    if (const Ref<SceneSettings> scene = SceneSettings::Instance()) {
        scene->DoSave();
    } else {
        // Without a scene's tuning there is only the common file to keep.
        CommonSettingsManager::SaveCommonSettings();
    }
    // Raised after the save and on both paths, so listeners are also told when there are no scene
    // settings.
    SceneSettings::InvokeDataChanged();
}

// A stored 2.5 shows as 25, and choosing 30 in the panel stores 3. Getter and setter must use the
// same factor, or a value would drift each time it is read and set again.
float DebugPanelOptions::SwipeLogBase() const { return Common().swipeAccelerationLogBase * SwipeFactor; }
void DebugPanelOptions::SetSwipeLogBase(float value) {
    Common().swipeAccelerationLogBase = value / SwipeFactor;
    Stored("SwipeLogBase", true);
}

float DebugPanelOptions::Sensitivity() const { return Common().Sensitivity * SensitivityFactor; }
void DebugPanelOptions::SetSensitivity(float value) {
    Common().Sensitivity = value / SensitivityFactor;
    Stored("Sensitivity", true);
}

bool DebugPanelOptions::CounterDragEnabled() const { return Common().CounterDragEnabled; }
void DebugPanelOptions::SetCounterDragEnabled(bool value) {
    Common().CounterDragEnabled = value;
    Stored("CounterDragEnabled", true);
}

float DebugPanelOptions::CounterDragPower() const { return Common().CounterDragPower * CounterDragFactor; }
void DebugPanelOptions::SetCounterDragPower(float value) {
    Common().CounterDragPower = value / CounterDragFactor;
    Stored("CounterDragPower", true);
}

float DebugPanelOptions::CounterDragFallOff() const { return Common().CounterDragFallOffSpeed * CounterDragFactor; }
void DebugPanelOptions::SetCounterDragFallOff(float value) {
    Common().CounterDragFallOffSpeed = value / CounterDragFactor;
    Stored("CounterDragFallOff", true);
}

// Kept in memory only, so a new object starts again from Abort.
void DebugPanelOptions::SetCrashMode(CrashKind value) {
    crashMode = value;
    Stored("CrashMode", false);
}

bool DebugPanelOptions::ShowGraphs() const { return Common().showGraphs; }
void DebugPanelOptions::SetShowGraphs(bool value) {
    Common().showGraphs = value;
    // The monitor is told directly, before listeners run and the settings are saved, so it follows
    // the switch without having to watch the flag.
    platform::FrameRateMonitor::SetVisible(Common().showGraphs);
    Stored("ShowGraphs", true);
}

bool DebugPanelOptions::ShowDifficultyGraphs() const { return Common().showDifficultyGraphs; }
// Unlike SetShowGraphs, this calls no display itself: whatever draws the graphs has to read the
// flag or listen for the event.
void DebugPanelOptions::SetShowDifficultyGraphs(bool value) {
    Common().showDifficultyGraphs = value;
    Stored("ShowDifficultyGraphs", true);
}

// Applies no limits of its own. The row offers 0 to 100, but another caller's number is kept as it
// comes.
void DebugPanelOptions::SetChosenLevelId(int32_t value) {
    chosenLevelId = value;
    Stored("ChosenLevelId", false);
}

bool DebugPanelOptions::ActivateDynamicDifficulty() const { return Common().activateDynamicDifficulty; }
void DebugPanelOptions::SetActivateDynamicDifficulty(bool value) {
    Common().activateDynamicDifficulty = value;
    Stored("ActivateDynamicDifficulty", true);
}

GraphName DebugPanelOptions::DifficultyGraph() const { return Common().graphName; }
void DebugPanelOptions::SetDifficultyGraph(GraphName value) {
    Common().graphName = value;
    Stored("DifficultyGraph", true);
}

DifficultyProfiles DebugPanelOptions::ChangeDifficultyProfile() const { return Common().difficultyProfile; }
void DebugPanelOptions::SetChangeDifficultyProfile(DifficultyProfiles value) {
    Common().difficultyProfile = value;
    Stored("ChangeDifficultyProfile", true);
}

// Only keeps the text, unchecked, and raises the event. The argument is taken by value and moved
// on, so a caller that gives up its string pays for no copy.
void DebugPanelOptions::SetHostUrlString(std::string value) {
    hostUrl = std::move(value);
    Stored("HostUrlString", false);
}

// Each call builds a new list, with callbacks that point back to this object and read the values
// when they are called, not now.
std::vector<DebugOption> DebugPanelOptions::Rows() {
    using Number = DebugOption::Number;
    using Switch = DebugOption::Switch;
    using Action = DebugOption::Action;
    // Pairs a getter and a setter into a number row. The inner lambdas copy the member pointers,
    // because the parameters here are gone by the time the panel calls. The limits are in panel
    // units, after the factor has been applied.
    const auto number = [this](float (DebugPanelOptions::*get)() const, void (DebugPanelOptions::*set)(float),
                               float min, float max) {
        return Number{[this, get] { return (this->*get)(); }, [this, set](float value) { (this->*set)(value); }, min,
                      max};
    };
    // The same pairing for on and off values; the setter runs with all its side effects, such as
    // the save.
    const auto flag = [this](bool (DebugPanelOptions::*get)() const, void (DebugPanelOptions::*set)(bool)) {
        return Switch{[this, get] { return (this->*get)(); }, [this, set](bool value) { (this->*set)(value); }};
    };
    // For buttons: the method runs on this object each time, and nothing is stored unless the
    // method does so.
    const auto action = [this](void (DebugPanelOptions::*run)()) { return Action{[this, run] { (this->*run)(); }}; };
    using Self = DebugPanelOptions;

    // Rows that fit no helper spell out their callbacks: the level id is a whole number passed
    // through a float, the enums go through ChoiceOf, and the host is a line of text. A new saved
    // value needs a getter, a setter ending in Stored, and a row here.
    std::vector<DebugOption> rows = {
        {"Controls", "Swipe Acceleration Base", number(&Self::SwipeLogBase, &Self::SetSwipeLogBase, 10, 50)},
        {"Controls", "Sensitivity", number(&Self::Sensitivity, &Self::SetSensitivity, 0, 20)},
        {"Controls", "Counter Drag Enabled", flag(&Self::CounterDragEnabled, &Self::SetCounterDragEnabled)},
        {"Controls", "Counter Drag Power", number(&Self::CounterDragPower, &Self::SetCounterDragPower, 0, 25)},
        {"Controls", "Counter Drag Fall Off Speed",
         number(&Self::CounterDragFallOff, &Self::SetCounterDragFallOff, 5, 15)},
        {"Controls", "Play Haptic Medium", action(&Self::PlayHaptic)},
        {"Controls", "Play Vibrate", action(&Self::PlayVibrate)},

        {"Device Options", "Save", action(&Self::Save)},
        {"Device Options", "CrashMode",
         ChoiceOf<CrashKind>([this] { return crashMode; }, [this](CrashKind kind) { SetCrashMode(kind); })},
        {"Device Options", "Crash", action(&Self::Crash)},
        {"Device Options", "Enable Weapon Card Crash", action(&Self::WeaponCardCrash)},
        {"Device Options", "Max Fps 30", action(&Self::ChangeMaxFps30)},
        {"Device Options", "Max Fps 60", action(&Self::ChangeMaxFps60)},

        {"Debug Options", "Show Frame Rate Monitor", flag(&Self::ShowGraphs, &Self::SetShowGraphs)},
        {"Debug Options", "Show Difficulty Graph", flag(&Self::ShowDifficultyGraphs, &Self::SetShowDifficultyGraphs)},
        {"Debug Options", "Reset Tutorial", action(&Self::ResetTutorial)},
        {"Debug Options", "Set Tutorial Completed", action(&Self::SetTutorialCompleted)},
        {"Debug Options", "Send Test Notification", action(&Self::SendNotification)},
        {"Debug Options", "Cancel Test Notification", action(&Self::CancelNotification)},

        {"Cheats", "Complete All Daily Objectives", action(&Self::CompleteAllDailyMissions)},
        {"Cheats", "Gain Next Daily Reward", action(&Self::GainNextDaily)},
        {"Cheats", "Unlock All Levels", action(&Self::UnlockAllLevels)},
        {"Cheats", "Chosen Level Id",
         Number{[this] { return static_cast<float>(chosenLevelId); },
                [this](float value) { SetChosenLevelId(ToInt(value)); }, 0, 100, true}},
        {"Cheats", "Open Chosen Level", action(&Self::OpenLevel)},
        {"Cheats", "Gain Energy", action(&Self::GainEnergy)},
        {"Cheats", "100k Coin", action(&Self::GainCoins)},
        {"Cheats", "1000 Diamond", action(&Self::GainDiamonds)},
        {"Cheats", "Add PowerUps", action(&Self::GainPowerUps)},
        {"Cheats", "Gain Xp 100K", action(&Self::GainXp1M)},
        {"Cheats", "ThreeStarsEveryLevel", action(&Self::ThreeStarsEveryLevel)},
        {"Cheats", "Win Level", action(&Self::WinLevel)},
        {"Cheats", "Kill Player", action(&Self::KillPlayer)},
        {"Cheats", "Deplete ammo", action(&Self::DepleteAmmo)},
        {"Cheats", "Complete All Objectives", action(&Self::CompleteRandomObjectives)},
        {"Cheats", "Give Common Chest", action(&Self::GiveCommonChest)},
        {"Cheats", "Give Rare Chest", action(&Self::GiveRareChest)},
        {"Cheats", "Give Epic Chest", action(&Self::GiveEpicChest)},
        {"Cheats", "Freeze Time", action(&Self::FreezeTime)},
        {"Cheats", "Unfreeze Time", action(&Self::UnfreezeTime)},
        {"Cheats", "Give 100 weapon cards", action(&Self::GiveWeaponCards)},

        {"Dynamic Difficulty", "Activate", flag(&Self::ActivateDynamicDifficulty, &Self::SetActivateDynamicDifficulty)},
        {"Dynamic Difficulty", "Graph",
         ChoiceOf<GraphName>([this] { return DifficultyGraph(); },
                             [this](GraphName name) { SetDifficultyGraph(name); })},
        {"Dynamic Difficulty", "Intensity",
         ChoiceOf<DifficultyProfiles>([this] { return ChangeDifficultyProfile(); },
                                      [this](DifficultyProfiles profile) { SetChangeDifficultyProfile(profile); })},

        {"Token", "Copy", action(&Self::CopyToken)},
        {"Host Url", "Host Url Input",
         DebugOption::Line{[this] { return hostUrl; },
                           [this](std::string text) { SetHostUrlString(std::move(text)); }}},
        {"Api Host", "Change", action(&Self::ChangeApiHost)},

        {"", "Play Vibrate Peek", action(&Self::PlayVibratePeek)},
        {"", "Play Vibrate Nope", action(&Self::PlayVibrateNope)},
        {"", "Play Vibrate Pop", action(&Self::PlayVibratePop)},
        {"", "Show Rewarded Int Ad", action(&Self::RewardedIntAd)},
        {"", "Show Int Ad", action(&Self::IntAd)},
        {"", "Show Rewarded Ad", action(&Self::RewardedAd)},
    };
    // These rows come last in the list although they carry the "Debug Options" category.
    for (const DeveloperTool& tool : DeveloperTools) {
        // Resolved once, while the rows are built. The callback keeps the pointer found here, so
        // the operation must stay in place as long as the row does.
        if (const Operation* open = StaticOperation(tool.operation))
            rows.push_back({"Debug Options", std::string(tool.label), Action{[open] { open->Call({}, {}); }}});
    }
    return rows;
}
