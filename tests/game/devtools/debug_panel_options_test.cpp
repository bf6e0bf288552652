#include "game/devtools/options/debug_panel_options.h"

#include "game/core/settings/common_settings.h"
#include "game/core/settings/scene_settings.h"
#include "game/online/http/http_utils.h"
#include "support/game_test.h"

namespace {

using VeltoHttpService::HttpUtils;
using DebugPanelOptionsTest = GameTest;

CommonSettings& Common() { return CommonSettingsManager::CommonSettingsInstance(); }
DebugPanelOptions& Options() { return DebugPanelOptions::Instance(); }

TEST_F(DebugPanelOptionsTest, ScaledOptionsShowAndTakeTheirOwnUnits) {
    struct Case {
        float CommonSettings::*stored;
        float (DebugPanelOptions::*get)() const;
        void (DebugPanelOptions::*set)(float);
        float storedValue, shown, written, storedAfter;
    };
    const Case cases[] = {
        {&CommonSettings::swipeAccelerationLogBase, &DebugPanelOptions::SwipeLogBase,
         &DebugPanelOptions::SetSwipeLogBase, 2, 20, 50, 5},
        {&CommonSettings::Sensitivity, &DebugPanelOptions::Sensitivity, &DebugPanelOptions::SetSensitivity, 2.4f, 12,
         20, 4},
        {&CommonSettings::CounterDragPower, &DebugPanelOptions::CounterDragPower,
         &DebugPanelOptions::SetCounterDragPower, 4, 10, 25, 10},
        {&CommonSettings::CounterDragFallOffSpeed, &DebugPanelOptions::CounterDragFallOff,
         &DebugPanelOptions::SetCounterDragFallOff, 6, 15, 5, 2},
    };
    for (const Case& option : cases) {
        Common().*option.stored = option.storedValue;
        EXPECT_FLOAT_EQ((Options().*option.get)(), option.shown);
        (Options().*option.set)(option.written);
        EXPECT_FLOAT_EQ(Common().*option.stored, option.storedAfter);
    }
}

TEST_F(DebugPanelOptionsTest, PersistedOptionsAreSavedAndAnnouncedWhileOthersStayInMemory) {
    LoadGameScene("- SceneSettings: {}");
    std::vector<std::string> changed;
    int32_t announcements = 0;
    Options().PropertyChanged.Subscribe(WholeRun(), [&](const std::string& name) { changed.push_back(name); });
    SceneSettings::DataChanged->Subscribe(WholeRun(), [&] { ++announcements; });

    Options().SetCrashMode(DebugPanelOptions::CrashKind::FatalError);
    Options().SetChosenLevelId(7);
    Options().SetHostUrlString("https://elsewhere.test");
    EXPECT_FALSE(WasLogged("Settings Saved"));
    EXPECT_EQ(announcements, 0);

    Options().SetActivateDynamicDifficulty(false);
    EXPECT_TRUE(WasLogged("Settings Saved"));
    EXPECT_EQ(announcements, 2) << "the save announces the change, and so does the option";
    EXPECT_THAT(changed,
                testing::ElementsAre("CrashMode", "ChosenLevelId", "HostUrlString", "ActivateDynamicDifficulty"));

    Restart();
    EXPECT_FALSE(Common().activateDynamicDifficulty);
    EXPECT_EQ(Options().CrashMode(), DebugPanelOptions::CrashKind::Abort);
    EXPECT_EQ(Options().ChosenLevelId(), 0);
    EXPECT_EQ(Options().HostUrlString(), "");
}

TEST_F(DebugPanelOptionsTest, OnlyAPlainBaseAddressMayReplaceTheBackends) {
    const std::string builtIn = HttpUtils::BASE_URL_DEFAULT();
    Options().SetHostUrlString("https://staging.example.org:8443/api/v2");
    Options().ChangeApiHost();
    EXPECT_EQ(HttpUtils::BASE_URL(), "https://staging.example.org:8443/api/v2");

    for (const char* typed :
         {"ftp://example.org", "https://user:pw@example.org", "https://example.org/a?token=", "https://example.org#x",
          "https://exa mple.org", "https://:80", "http://host:99999", "example.org", "https://host/../%2e"}) {
        Options().SetHostUrlString(typed);
        Options().ChangeApiHost();
        EXPECT_EQ(HttpUtils::BASE_URL(), "https://staging.example.org:8443/api/v2") << typed;
    }
    EXPECT_TRUE(WasLogged("Refused a base address"));

    Options().SetHostUrlString("");
    Options().ChangeApiHost();
    EXPECT_EQ(HttpUtils::BASE_URL(), builtIn);
    EXPECT_TRUE(WasLogged("Base Url: " + builtIn));
}

}  // namespace
