/*
 * Saves three graphics settings in turn, starts a battle with each, and checks that the post
 * volume of the Cameras node follows them.
 */
#include "engine/render/post_volume.h"
#include "game/core/game_manager.h"
#include "game/core/save/game_data.h"
#include "rig_test.h"

namespace {

using GraphicsSettingsTest = RigTest;

TEST_F(GraphicsSettingsTest, ABattleDrawsWithTheQualityAndDepthOfFieldThatThePlayerSaved) {
    struct Case {
        int32_t quality;
        bool depthOfField;
        bool looksDrawn;
    };
    for (const Case& saved : {Case{1, true, false}, Case{0, false, true}, Case{2, true, true}}) {
        auto graphics = std::make_shared<UI::DataTypes::GraphicsData>();
        graphics->Quality = saved.quality;
        graphics->DepthOfField = saved.depthOfField;
        Managers::GameManager::Instance()->SetGraphicSettings(graphics);

        StartBattle();
        Wait(0.5);
        const Ref<PostVolume> volume = Scenes::FindNode("Cameras")->Get<PostVolume>();
        // Volume and profile are checked apart: at quality 1 the volume is expected off while its
        // profile still carries the saved depth of field.
        EXPECT_EQ(volume->IsEnabled(), saved.looksDrawn) << "quality " << saved.quality;
        EXPECT_EQ(volume->profile->depthOfField->active, saved.depthOfField) << "quality " << saved.quality;
    }
}

}  // namespace
