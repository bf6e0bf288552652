/*
 * Puts two developer components into a small scene and checks them through UIDataMediator:
 * pressing Space adds 5000 coins, and choosing a hero decides which of two model nodes is active.
 */
#include "game/devtools/stubs/developer_test_components.h"

#include "engine/input/input_feed.h"
#include "game/battle/player/heroes/hero.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "support/game_test.h"

namespace {

using DeveloperTestComponentsTest = GameTest;

TEST_F(DeveloperTestComponentsTest, SpaceGrantsCoinsAndTheHeroModelFollowsTheChoice) {
    LoadGameScene(R"(
- {name: Start, position: [0, 1, 0], TestAmountChange: {coinStart: .}}
- name: Stand
  temporaryHeroChanger: {heroes: [First, Other]}
  children: [{name: First, active: false}, {name: Other}])");
    const int32_t coins = UIDataMediator::Instance()->CurrentCoins();
    InputFeed::SetKey(Key::Space, true);
    Step();
    InputFeed::SetKey(Key::Space, false);
    Step();
    EXPECT_EQ(UIDataMediator::Instance()->CurrentCoins(), coins + 5000);

    for (const auto& hero : UIDataMediator::Instance()->GetHeroData(UIDataMediator::ItemLookupType::All)) {
        UIDataMediator::Instance()->ChooseHero(hero);
        Step(3);
        // Id 0 shows the first entry of the heroes list and any other id the second. The scene
        // starts with First hidden, so choosing id 0 has to switch both nodes.
        EXPECT_EQ(Scenes::FindNode("First")->IsActiveSelf(), hero->id == 0) << hero->id;
        EXPECT_EQ(Scenes::FindNode("Other")->IsActiveSelf(), hero->id != 0) << hero->id;
    }
}

}  // namespace
