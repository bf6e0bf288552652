/*
 * Opens the developer menu in a scene and checks how values pass between its widgets and the
 * settings records. Showing a tab fills its widgets from the records; applying writes the widgets
 * of the tabs shown so far back and saves them. The common settings and the scene's tuning are the
 * shared state, so several cases compare a text dump of both before and after.
 */
#include "engine/data/json.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "game/core/settings/common_settings.h"
#include "game/core/settings/scene_settings.h"
#include "game/devtools/menu/dev_menu_tab.h"
#include "game/online/http/http_utils.h"
#include "support/game_test.h"

namespace {

constexpr const char* TabButtons[] = {"ControlsTabButton", "SoldiersTabButton",    "BoostersTabButton",
                                      "PowerupsTabButton", "EnvironmentTabButton", "InventoryTabButton"};

class DevMenuTest : public GameTest {
protected:
    // The scene's name decides which stored tuning is loaded. The step gives the menu a frame to
    // come up before a test looks for its widgets.
    void OpenMenu(std::string_view scene = "Test") {
        LoadGameScene("- SceneSettings: {}", scene);
        DevMenuTabManager::ToggleMenu();
        Step();
    }
    static void ShowTab(std::string_view button) { On<Toggle>(button)->SetOn(true); }
    static void Apply() { DevMenuTabManager::Instance()->InvokeSettingsApplied(); }
    // Copying just the SceneTuning part into a profile keeps the component's other state out of
    // the dump. With both records in one string, a change to any reflected field shows.
    static std::string Records() {
        SceneSettingsProfile tuning;
        static_cast<SceneTuning&>(tuning) = *SceneSettings::Instance();
        return WriteJson(Dump(::Reflect(CommonSettingsManager::CommonSettingsInstance()))) +
               WriteJson(Dump(tuning.Reflect()));
    }
    static std::string Display(std::string_view name) { return On<Text>(name)->text; }
};

TEST_F(DevMenuTest, ApplyingEveryTabKeepsEachScenesStoredTuning) {
    // A slider whose range missed a stored value would clamp it on showing and store the clamped value.
    for (const auto& profile : Assets::LoadAll<SceneSettingsProfile>("ScriptObjects/SceneSettings")) {
        const std::string scene = profile->AssetName();
        OpenMenu(scene);
        const std::string before = Records();
        // Apply() writes back the tabs that have been shown, so each one is visited first.
        for (const char* button : TabButtons) ShowTab(button);
        Apply();
        EXPECT_EQ(Records(), before) << scene;
        // OpenMenu() toggles the menu, so each round has to leave it closed for the next.
        DevMenuTabManager::ToggleMenu();
        Step();
    }
}

TEST_F(DevMenuTest, WidgetsBecomeRecordsOnApplyOnly) {
    OpenMenu();
    ShowTab("SoldiersTabButton");
    EXPECT_EQ(Display("allyCountDisplay"), std::to_string(SceneSettings::Instance()->allyCount));

    // The widgets are moved away from the records without Apply(), so leaving the tab and coming
    // back must refill them.
    On<Slider>("allyCountSlider")->SetValueSilently(4.6f);
    On<Slider>("shotsForEnemyDeathSlider")->SetValue(7);
    On<Dropdown>("graphDropdown")->SetValue(4);
    On<Dropdown>("difficultyProfileDropdown")->SetValue(2);
    On<Toggle>("showGraphs")->SetOn(true);
    EXPECT_EQ(Display("shotsForEnemyDeathDisplay"), "7") << "a display follows its slider";
    const std::string before = Records();
    ShowTab("ControlsTabButton");
    ShowTab("SoldiersTabButton");
    EXPECT_EQ(Records(), before) << "showing a tab again drops what was not applied";
    // A dropdown's value is the number of the enum constant, hence the cast.
    EXPECT_EQ(On<Dropdown>("graphDropdown")->Value(),
              static_cast<int32_t>(CommonSettingsManager::CommonSettingsInstance().graphName));

    // The values are set again because showing the tab dropped the first ones. 2.25 has an exact
    // binary form, so the plain equality checks below hold.
    On<Slider>("moveSpeedSlider")->SetValue(2.25f);
    On<Dropdown>("graphDropdown")->SetValue(4);
    On<Dropdown>("difficultyProfileDropdown")->SetValue(2);
    On<Toggle>("showGraphs")->SetOn(true);
    Apply();
    const CommonSettings& common = CommonSettingsManager::CommonSettingsInstance();
    EXPECT_EQ(SceneSettings::Instance()->moveSpeed, 2.25f);
    EXPECT_EQ(common.graphName, GraphName::Lose);
    EXPECT_EQ(common.difficultyProfile, DifficultyProfiles::Low);
    EXPECT_TRUE(common.showDifficultyGraphs);
    EXPECT_FALSE(common.showGraphs) << "the tab's switch is the difficulty graphs', not the frame-rate monitor's";

    // The move speed belongs to the scene's tuning and the graph to the common settings; reading
    // one of each after the restart shows that both were saved.
    Restart();
    LoadGameScene("- SceneSettings: {}");
    EXPECT_EQ(SceneSettings::Instance()->moveSpeed, 2.25f);
    EXPECT_EQ(CommonSettingsManager::CommonSettingsInstance().graphName, GraphName::Lose);
}

TEST_F(DevMenuTest, EverySliderShowsAFractionWhichApplyCutsTowardZeroForAWholeNumber) {
    OpenMenu();
    for (const char* button : TabButtons) {
        ShowTab(button);
        for (const Ref<Slider>& slider : Scenes::FindAll<Slider>()) {
            // A slider limited to whole numbers would round the quarter away and fail the
            // comparison.
            slider->SetValue(slider->Min() + 0.25f);
            EXPECT_EQ(slider->Value(), slider->Min() + 0.25f) << slider->Node()->Name();
        }
    }
    ShowTab("SoldiersTabButton");
    On<Slider>("allyCountSlider")->SetValue(4.6f);
    EXPECT_EQ(Display("allyCountDisplay"), "4.6");
    ShowTab("InventoryTabButton");
    On<Slider>("PrimaryAmmoSlider")->SetValue(149.9f);
    EXPECT_EQ(Display("PrimaryAmmoDisplay"), "149.9");
    Apply();
    // Rounding would give 5 and 150; cutting 4.6 and 149.9 gives 4 and 149.
    EXPECT_EQ(SceneSettings::Instance()->allyCount, 4);
    EXPECT_EQ(SceneSettings::Instance()->PrimaryAmmoCount, 149);
}

TEST_F(DevMenuTest, EachShownTabSavesOnApplyAndClearingTakesEverything) {
    OpenMenu();
    // The menu opens on the Controls tab, so picking one more makes two tabs to save.
    ShowTab("SoldiersTabButton");
    int32_t announcements = 0;
    SceneSettings::DataChanged->Subscribe(WholeRun(), [&] { ++announcements; });
    Apply();
    EXPECT_EQ(announcements, 2) << "the Controls and Soldiers tabs have been shown";

    ASSERT_TRUE(VeltoHttpService::HttpUtils::HasToken());
    DevMenuTabManager::Instance()->ClearSaveData();
    EXPECT_FALSE(VeltoHttpService::HttpUtils::HasToken());
}

}  // namespace
