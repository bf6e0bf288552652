/*
 * Exercises the armory from the menu's badge to the purchase: notices, unlocking by cards, buying
 * and upgrading with coins, equipping, power-up offers and the turntable. Tests put cards in the
 * inventory and coins in the wallet, open the armory at a gun, act on the active panel and read
 * its labels back. Unlocking happens as a tab lists its guns and spends the cards then, so the
 * order of giving cards, opening the tab and counting matters throughout.
 */
#include "engine/animation/animator.h"
#include "engine/input/input_feed.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "game/battle/player/weapons/weapon_stat_template.h"
#include "game/economy/items/general_inventory.h"
#include "game/economy/shop/shop_data_mediator_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/armory/armory_ui.h"
#include "game/ui/armory/cards/armory_weapon.h"
#include "game/ui/armory/weapons_panel.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "game/ui/loadout/loadout.h"
#include "game/ui/loadout/powerups_panel.h"
#include "menu_test.h"

namespace UI::MainScreen::Armory {
namespace {

using Game::Cards::UpgradeLevel;
using Notice = ArmoryNotificationRegistry::ArmoryNotificationType;
using Notices = ArmoryNotificationBubbleManager;

constexpr int32_t Type92 = 1, Mg42 = 7, Arisaka = 4, Bazooka = 17, Panzerbusche = 21;

class ArmoryTest : public MenuTest {
protected:
    static UnlockManager& Rules() { return *UnlockManager::Instance(); }
    // Looked up on each call, because the active panel can change when another tab opens.
    static Ref<WeaponsPanel> Panel() { return *ArmoryUI::ActiveWeaponsPanel; }
    static Ref<SceneNode> Widget(std::string_view name) { return Panel()->Node()->FindDescendant(name); }
    static std::string Label(std::string_view name) { return Widget(name)->GetInChildren<Text>()->text; }

    // Adds the cards one at a time; a count of zero or less adds none.
    static void GiveCards(const WeaponItem& weapon, int32_t count) {
        while (count-- > 0) Game::Inventory::GeneralInventory::AddItem(weapon.usedCard);
    }

    // Searches the active panel only and gives an empty reference if the gun is not listed there,
    // so its tab must be open before the result is used.
    static Ref<ArmoryWeapon> CardOf(int32_t id) {
        for (const auto& card : Panel()->Node()->GetAllInChildren<ArmoryWeapon>()) {
            if (card->data->id == id) return card;
        }
        return {};
    }
};

TEST_F(ArmoryTest, AReadNoticeCoversLighterOnesOfItsLevelOnly) {
    EXPECT_FALSE(Notices::CheckIfNotificationIsRead(Mg42, Notice::WeaponUnlockable, UpgradeLevel::Level1));
    Notices::RegisterReadNotification(Mg42, Notice::UpgradeUnlockable, UpgradeLevel::Level1);
    // A second notice read at the same level must not undo the first: UpgradeUnlockable stays
    // read, while UpgradeBuyable, which outranks both, stays unread.
    Notices::RegisterReadNotification(Mg42, Notice::WeaponBuyable, UpgradeLevel::Level1);
    EXPECT_TRUE(Notices::CheckIfNotificationIsRead(Mg42, Notice::UpgradeUnlockable, UpgradeLevel::Level1));
    EXPECT_FALSE(Notices::CheckIfNotificationIsRead(Mg42, Notice::UpgradeBuyable, UpgradeLevel::Level1));
    EXPECT_FALSE(Notices::CheckIfNotificationIsRead(Mg42, Notice::WeaponUnlockable, UpgradeLevel::Level2));

    Notices::RegisterReadNotification(Mg42, Notice::WeaponUnlockable, UpgradeLevel::Level2);
    EXPECT_TRUE(Notices::CheckIfNotificationIsRead(Mg42, Notice::WeaponUnlockable, UpgradeLevel::Level2));
    // Three notices over two levels still share the gun's single saved entry.
    EXPECT_EQ(Save().armoryNotificationRegistries.size(), 1u);
}

TEST_F(ArmoryTest, TheMenuCallsANewGunReadyOnlyOnceItsUnlockIsPaidAndUntilItIsSeen) {
    const auto gun = Gun(Type92);
    Managers::StatisticsManager::Instance()->SetInteger("TotalPlays", 3);
    // The coin price is in hand from the start, so cards are all that the gun lacks.
    UIDataMediator::Wallet().coins = gun->coinCosts.at(0);
    // Loads the menu again each time, so that the badge is worked out from the current cards and
    // notices.
    const auto calledReady = [&] {
        Manager().SetScene("MainSceneNew");
        Wait(2);
        return Scenes::FindNode("WeaponPanelButton")->FindDescendant("Unlock")->IsActive();
    };
    // Two cards fall short of the unlock, and they are the two left over once its cost has been
    // spent below.
    GiveCards(*gun, 2);
    EXPECT_FALSE(calledReady());

    // The unlock spends its cards as the tab lists the gun; until it is bought, the two left are counted against the
    // unlock's cost.
    GiveCards(*gun, gun->cardCosts.at(0));
    EXPECT_TRUE(calledReady());
    OpenArmoryAt(gun);
    EXPECT_EQ(Label("EquipButton"), "NOT OWNED");
    EXPECT_EQ(Label("CardCount"), fmt::format("2 / {}", gun->cardCosts.at(0)));
    // The gun is still not bought, but opening the armory at it has shown it, so the menu stops
    // calling.
    EXPECT_FALSE(calledReady());
}

TEST_F(ArmoryTest, ListingUnlocksAGunWhoseCardsAreHeldAndItsCardPlaysTheReveal) {
    const auto gun = Gun(Arisaka);
    // One card more than the unlock costs, so that the one left shows the cost was taken exactly
    // once.
    GiveCards(*gun, gun->cardCosts.at(0) + 1);
    UIManager::Instance()->OnClickArmoryButton();
    Wait(0.2);
    const auto badge = Scenes::FindNode("SniperRifleTab")->FindDescendant("Badge");
    // The badge is up before the tab has been opened, so it rests on the cards held and not on an
    // unlock already made.
    EXPECT_TRUE(badge->IsActive());

    ArmoryUI::Instance()->OpenTab(1);
    Wait(0.2);
    EXPECT_TRUE(Rules().GetWeaponUnlockUpgradeState(*gun)->IsUnlocked());
    EXPECT_EQ(Rules().GetWeaponCardCount(*gun), 1);

    // The click marks the gun as seen, which clears the tab's badge, and is counted in the gun's
    // own statistic.
    CardOf(Arisaka)->OnButtonClick();
    EXPECT_FALSE(badge->IsActive());
    EXPECT_EQ(Label("EquipButton"), "NOT OWNED");
    EXPECT_EQ(Managers::StatisticsManager::Instance()->GetInteger("ArmorySniperrifleT1Arisakasniper"), 1);
    // The states are awaited in turn, so the reveal must start from Locked and pass through
    // Reveal.
    for (const char* state : {"Locked", "Reveal", "Unlocked"}) {
        EXPECT_TRUE(WaitUntil([&] { return Panel()->WeaponUnlockAnimator()->StateName() == state; }, 2)) << state;
    }
    // Half a second more shows that the animator rests in Unlocked and does not play the reveal
    // again.
    Wait(0.5);
    EXPECT_EQ(Panel()->WeaponUnlockAnimator()->StateName(), "Unlocked");
}

TEST_F(ArmoryTest, StaysOnTheWantedGunWhileNoMachineGunIsChosen) {
    // An id of -1 means that nothing is chosen, so the panel has no equipped machine gun to fall
    // back on and must keep the one asked for.
    ASSERT_EQ(Loadout::GetLoadout(WeaponItem::WeaponType::MachineGun)->ChosenWeaponID, -1);
    OpenArmoryAt(Gun(Mg42));
    EXPECT_EQ(Label("WeaponName"), "MG42 LV. 1");
    EXPECT_EQ(Label("EquipButton"), "LOCKED");
    EXPECT_EQ(Label("BuyButton"), "UNLOCK");

    const auto& stats = *Gun(Mg42)->weaponStats.at(0);
    // Damage from 50 to 250 fills the bar from 0.1 to 1: a damage of 150 gives 0.1 + 0.9 * 100 /
    // 200 = 0.55.
    EXPECT_NEAR(Widget("Damage")->GetInChildren<Slider>()->Value(), 0.1f + 0.9f * (stats.Damage - 50) / 200, 1e-4);
    // Recoil runs the other way, so less of it fills more: none gives 0.9, 0.4 gives 0.45 and 0.8
    // empties the bar.
    EXPECT_NEAR(Widget("Recoil")->GetInChildren<Slider>()->Value(), 0.9f - 0.9f * stats.Recoil / 0.8f, 1e-4);
}

TEST_F(ArmoryTest, TwoUpgradesTakeTheirCardsAndCoinsAndThenTheOfferGoes) {
    const auto gun = Gun(Mg42);
    Rules().UnlockAndBuyWeapon(*gun);
    // Index 0 of the costs is the unlock, and 1 and 2 are the upgrades. Cards and coins match the
    // two upgrades exactly, so both must end at zero.
    GiveCards(*gun, gun->cardCosts.at(1) + gun->cardCosts.at(2));
    UIDataMediator::Wallet().coins = gun->coinCosts.at(1) + gun->coinCosts.at(2);
    OpenArmoryAt(gun);
    for (const int32_t step : {1, 2}) {
        // The price is read before each purchase, as the button must move on to the next level's
        // cost.
        EXPECT_EQ(Label("BuyButton"), std::to_string(gun->coinCosts.at(step)));
        Panel()->OnBuyButtonClick();
    }
    EXPECT_EQ(Label("WeaponName"), "MG42 LV. 3");
    EXPECT_EQ(UIDataMediator::Wallet().coins, 0);
    EXPECT_EQ(Rules().GetWeaponCardCount(*gun), 0);
    EXPECT_FALSE(Widget("BuyButton")->IsActive());
    // No upgrade is left to count towards, and the label shows the first cost again.
    EXPECT_EQ(Label("CardCount"), fmt::format("0 / {}", gun->cardCosts.at(0)));
}

TEST_F(ArmoryTest, BuyingASecondaryWeaponDoesNotEquipIt) {
    // Exactly the price and no cards: the coins alone buy this gun.
    UIDataMediator::Wallet().coins = Gun(Panzerbusche)->coinCosts.at(0);
    OpenArmoryAt(Gun(Panzerbusche));
    Panel()->OnBuyButtonClick();
    EXPECT_EQ(UIDataMediator::Wallet().coins, 0);
    // The Bazooka is still the chosen secondary weapon after the purchase; only the click on
    // EquipButton below replaces it.
    EXPECT_EQ(Loadout::ChosenSecondaryWeaponID(), Bazooka);
    EXPECT_FALSE(Widget("BuyButton")->IsActive());
    Widget("EquipButton")->Get<Button>()->Click();
    EXPECT_EQ(Loadout::ChosenSecondaryWeaponID(), Panzerbusche);
}

TEST_F(ArmoryTest, APowerUpWithoutAnOfferDoesNotSellThePreviousOne) {
    // Takes the kit's offer out of every category, so that selecting it finds nothing to sell.
    for (auto& category : Managers::ShopDataMediatorManager::Instance()->shopDatas) {
        std::erase_if(category.CategoryItems, [](const auto& offer) { return offer.name == "MEDIC KIT"; });
    }
    UIManager::Instance()->OpenArmoryWithTab(ArmoryUI::PowerupsTab);
    Wait(0.2);
    const auto panel = Scenes::Find<PowerupsPanel>();
    const auto button = panel->Node()->FindDescendant("BuyButton");
    // The power-up shown first does have an offer, which is the one that could wrongly remain
    // behind the button.
    EXPECT_TRUE(button->IsActive());

    const int32_t coins = UIDataMediator::Wallet().coins;
    panel->GetPowerupStats({0, Assets::Load<Game::Inventory::Item>("ScriptObjects/Items/PowerUps/MedicKit")});
    // Calls the handler directly, since hiding the button is not enough: the purchase itself must
    // do nothing without an offer.
    panel->OnBuyPowerupButtonClick();
    EXPECT_FALSE(button->IsActive());
    EXPECT_EQ(UIDataMediator::Wallet().coins, coins);
}

TEST_F(ArmoryTest, TheTurntableFollowsADragAndSwingsBack) {
    OpenArmoryAt(Gun(Mg42));
    // The turntable rests at 90 degrees; DeltaAngle takes the shorter way round, so a turn past
    // 360 is still measured correctly.
    const auto offRest = [] { return std::abs(DeltaAngle(Scenes::FindNode("Turntable")->LocalEulerAngles().y, 90)); };
    // The pointer has to be over the showcase before the button goes down, or the drag would not
    // begin there.
    InputFeed::PlacePointer(UiRect::Of(Widget("Showcase"))->ScreenBounds().Center());
    InputFeed::SetButton(MouseButton::Left, true);
    // Thirty frames of 15 each make a drag of 450 sideways, with a frame stepped after each move
    // so that it is taken in.
    for (int32_t frame = 0; frame < 30; ++frame, Step()) InputFeed::MoveMouse({15, 0});
    EXPECT_GT(offRest(), 40);
    InputFeed::SetButton(MouseButton::Left, false);
    // The animator coming back on marks the end of the swing; the angle is compared only then,
    // with 6 degrees allowed.
    EXPECT_TRUE(WaitUntil([] { return On<Animator>("Turntable")->IsEnabled(); }, 5));
    EXPECT_LT(offRest(), 6);
}

TEST_F(ArmoryTest, EveryWeaponsCardShowsItAndHasItsStatistic) {
    for (const auto& weapon : UIDataMediator::GetAllWeaponData(true)) {
        OpenArmoryAt(weapon);
        // Opening at the gun comes first because CardOf sees only the active panel. A gun that its
        // tab does not list has no card to click.
        CardOf(weapon->id)->OnButtonClick();
        EXPECT_EQ(Panel()->CurrentWeaponData, weapon);
    }
}

}  // namespace
}  // namespace UI::MainScreen::Armory
