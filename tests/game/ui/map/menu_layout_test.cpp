#include "engine/scene/scenes.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/pointer/receivers.h"
#include "engine/ui/screen_reading.h"
#include "game/progression/statistics/statistics_manager.h"
#include "support/game_test.h"

namespace {

struct ScreenSize {
    int32_t width, height;
};

/// The menu as a player finds it after the first battles, when the weapon panel has joined the map.
class MenuLayoutTest : public GameTest, public testing::WithParamInterface<ScreenSize> {
protected:
    MenuLayoutTest() {
        options.width = GetParam().width;
        options.height = GetParam().height;
        Restart();
        Managers::StatisticsManager::Instance()->SetInteger("TotalPlays", 3);
        Manager().SetScene("MainSceneNew");
        EXPECT_TRUE(WaitForScene("MainSceneNew"));
        Wait(3);
    }

    /// Each usable control of the map's interface that another one lies over, with what covers it.
    static std::vector<std::string> CoveredControls() {
        const Ref<SceneNode> menu = Scenes::FindNode("MenuCanvas");
        const ScreenReading screen;
        std::vector<std::string> covered;
        for (const UiElement& element : screen.view.Elements()) {
            const Ref<SceneNode> control = element.node;
            if (!control->IsBelow(menu) || Receivers<PointerHandler>(*control).empty()) continue;
            if (const auto selectable = control->Get<Selectable>(); selectable && !selectable->IsUsable()) continue;
            // The middle and the points halfway from it to each corner.
            const Rect bounds = element.rect->ScreenBounds();
            for (const Vec2 fraction :
                 {Vec2{0.5f, 0.5f}, {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}}) {
                const Ref<SceneNode> hit = screen.view.Hit(bounds.PointAt(fraction));
                if (hit && hit != control && !hit->IsBelow(control) && !control->IsBelow(hit)) {
                    covered.push_back(control->Path() + " under " + hit->Path());
                    break;
                }
            }
        }
        return covered;
    }
};

TEST_P(MenuLayoutTest, NoControlCoversAnother) {
    ASSERT_TRUE(Scenes::FindNode("WeaponPanelButton")->IsActive());
    EXPECT_THAT(CoveredControls(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(WideAndSquare, MenuLayoutTest,
                         testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}, ScreenSize{1680, 720}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.width, size.param.height); });

}  // namespace
