/*
 * Exercises the player's economy: wallet, cards, gun unlocks and upgrades, grants, chests and
 * reward rolls. The managers share one saved profile, so a payment made through one shows up in
 * the balances and states read through another. Advance() moves a gun through unlock, purchase and
 * upgrades, and the random case mixes that step with the other operations before comparing the
 * holdings across a restart. Grants and chest requests finish later than the call that starts
 * them, so frames or time must pass before their results are read.
 */
#include "game/core/save/save_manager.h"
#include "game/economy/items/general_inventory.h"
#include "game/economy/items/grant_handlers.h"
#include "game/economy/items/item_helper.h"
#include "game/economy/items/item_to_method_manager.h"
#include "game/economy/lives/lives_manager.h"
#include "game/economy/rewards/reward_manager.h"
#include "game/economy/unlocks/unlock_manager.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/ranks/ranked_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "game/ui/loadout/loadout.h"
#include "platform/surroundings.h"
#include "support/game_test.h"

namespace {

using namespace Game::Inventory;
using namespace Game::Rewards;
using Game::Cards::UnlockManager;
using Game::Cards::UpgradeLevel;
using WeaponItem = UnlockManager::WeaponItem;
using enum Item::ItemGrade;

class EconomyTest : public GameTest {
protected:
    static UIDataMediator& Wallet() { return *UIDataMediator::Instance(); }
    static UnlockManager& Unlocks() { return *UnlockManager::Instance(); }
    static const WeaponItem& Gun(const std::string& file) {
        return *Assets::Load<WeaponItem>("ScriptObjects/Weapon/" + file);
    }

    // Builds a single drop group with a single entry, so the kind and tier asked for are all a
    // roll has to choose from. A rate of 0 leaves nothing that can drop.
    static ItemList Roll(int32_t count, Item::ItemType kind, Item::ItemGrade tier = Tier1, float rate = 100) {
        return RewardManager::Instance()->CalculateRngDrops({{count, 100, {{kind, tier, rate}}}});
    }

    /// Takes the armory's next step with a gun, if the player has the cards and the money.
    static bool Advance(const WeaponItem& gun) {
        // The order follows a gun's life. Cards for an unlock are tried first; failing that, a gun
        // with no upgrade to buy can only be bought, and the rest is an upgrade.
        if (Unlocks().CheckWeaponCardsForUnlocks(gun)) {
            // The price is looked up and the cards are taken while the gun is still locked.
            Unlocks().DoWeaponCardTransaction(gun, Unlocks().GetWeaponUnlockCardCost(gun));
            return Unlocks().UnlockWeapon(gun);
        }
        if (!Unlocks().CheckUpgradeForPurchase(gun)) {
            // A locked gun stops at the first condition, so BuyWeapon() is not reached and no
            // coins are asked for.
            return Unlocks().GetWeaponUnlockUpgradeState(gun)->IsUnlocked() && Unlocks().BuyWeapon(gun, true);
        }
        Unlocks().DoWeaponCardTransaction(gun, Unlocks().GetWeaponUpgradeCardCount(gun));
        // The level rises only if the coins were paid, because && skips UpgradeWeapon() after a
        // failed purchase.
        return Unlocks().BuyWeaponUpgrade(gun, true) && Unlocks().UpgradeWeapon(gun);
    }

    // The balance is a reference into the save, so it shows the new amount after the payment; a
    // copy would not. With 100 in hand, a price of 100 is paid and leaves 0, while 101 and -5 are
    // refused and leave 100.
    static void TryToPay(int32_t price, bool (UIDataMediator::*pay)(int32_t), const int32_t& balance) {
        const int32_t before = balance;
        const bool paid = (Wallet().*pay)(price);
        EXPECT_EQ(paid, price >= 0 && price <= before);
        EXPECT_EQ(balance, paid ? before - price : before);
    }

    void DoSomethingAtRandom(RandomStream& dice) {
        const auto progress = Game::Levels::LevelProgressManager::Instance();
        const auto& guns = UIDataMediator::GetAllWeaponData(false);
        const auto tier = static_cast<Item::ItemGrade>(dice.Range(0, 3));
        // Range() leaves out its upper end, as guns.at() below relies on: the count itself would
        // be out of range. The throws here are thus 0 to 9, and a 9 does nothing.
        switch (dice.Range(0, 10)) {
            case 0: return Wallet().AddCoins(dice.Range(0, 20000)), Wallet().AddDiamonds(dice.Range(0, 20));
            case 1:
                return TryToPay(dice.Range(-500, 20000), &UIDataMediator::DoCoinTransaction, Save().topBarData->coins);
            case 2:
                return TryToPay(dice.Range(-5, 40), &UIDataMediator::DoDiamondTransaction, Save().topBarData->diamonds);
            // This may ask for more coins than the player has; the calling test asserts after each
            // operation that the balance has not gone below zero.
            case 3: return Wallet().RemoveCoins(dice.Range(0, 3000));
            case 4:
                return GeneralInventory::RemoveItem(ItemHelper::PickRandom(ItemHelper::GetAllPowerups())->itemName, 1);
            case 5:
                for (const auto& card : ItemHelper::GetWeaponCards(tier)) {
                    if (dice.Range(0, 5) == 0) GeneralInventory::AddItem(card);
                }
                return;
            case 6:
            // Two throws of the ten lead here, as a gun needs several steps to reach its last
            // level. A refused step is a normal outcome, so the result is dropped.
            case 7: return static_cast<void>(Advance(*guns.at(dice.Range(0, Count(guns)))));
            // One throw in ten lands here and one in twenty of those goes on, which makes about 20
            // in 4000 operations.
            case 8:
                // What saves is slow, and so comes seldom.
                if (dice.Range(0, 20) > 0) return;
                Roll(1, dice.Range(0, 2) ? Item::ItemType::Chest : Item::ItemType::PowerUp, tier);
                Managers::RankedManager::Instance()->AddXp(dice.Range(0, 15000));
                // SetLevelData() is given a status and a number but no level, so the current level
                // is chosen before it.
                progress->CurrentLevelID = dice.Range(1, 9);
                Manager().SetLevelData(static_cast<RewardManager::LevelStatus>(dice.Range(2, 5)), dice.Range(1, 20000));
                return Step(2);
        }
    }

    // Copies five parts of the save into an empty record, so the rest of the save stays out of the
    // comparison. The text is a snapshot that later operations cannot change.
    static std::string Holdings() {
        UI::GameData holdings;
        holdings.topBarData = Save().topBarData;
        holdings.generalInventory = Save().generalInventory;
        holdings.weaponUnlockUpgradeStates = Save().weaponUnlockUpgradeStates;
        holdings.levelSaveData = Save().levelSaveData;
        holdings.rankedSaveData = Save().rankedSaveData;
        return Managers::SaveManager::SerializeGameData(holdings);
    }
};

TEST_F(EconomyTest, ANewPlayerHasTheStarterKit) {
    EXPECT_EQ(Wallet().CurrentCoins(), 15000);
    EXPECT_EQ(Wallet().CurrentDiamonds(), 10);
    EXPECT_EQ(Quorvane::Common::TimeBasedLifeSystem::LivesManager::Instance()->Lives(), 8);
    ASSERT_EQ(GeneralInventory::PowerUps().size(), 10u);
    for (const InventoryTuple& entry : GeneralInventory::PowerUps()) {
        EXPECT_EQ(entry.ItemCount, 2);
        EXPECT_TRUE(entry.InventoryItem->Icon()) << entry.InventoryItem->itemName;
    }
}

TEST_F(EconomyTest, TheCatalogueKeepsItsFixedGunsAndOneChoicePerKind) {
    using Type = WeaponItem::WeaponType;
    struct Fixed {
        int32_t id;
        const char* file;
        Type type;
    };
    // A loadout remembers its gun by id, as ChosenWeaponID, so a changed id would make a stored
    // choice point elsewhere.
    for (const auto& [id, file, type] : {Fixed{0, "M2Browning", Type::MachineGun}, Fixed{7, "MG42", Type::MachineGun},
                                         Fixed{9, "MG34", Type::MachineGun}, Fixed{11, "VickersMG", Type::MachineGun},
                                         Fixed{2, "Kar98kSniper", Type::SniperRifle}, Fixed{3, "Bofors", Type::AntiAir},
                                         Fixed{17, "M1A1Bazooka", Type::Secondary}}) {
        EXPECT_EQ(Gun(file).id, id) << file;
        EXPECT_EQ(Gun(file).type, type) << file;
    }
    for (const char* starter : {"MG34", "VickersMG"}) {
        EXPECT_FALSE(Gun(starter).defaultWeapon) << starter;
        // 15000 is the coin balance of a new player, so either starter can be bought at once.
        EXPECT_LE(Gun(starter).coinCosts.at(0), 15000) << starter;
    }
    for (const Type type : {Type::MachineGun, Type::SniperRifle, Type::AntiAir}) {
        const auto guns = UIDataMediator::GetWeaponData(type, UIDataMediator::ItemLookupType::All);
        EXPECT_EQ(std::ranges::count_if(guns, [](const auto& gun) { return gun->chosen; }), 1)
            << static_cast<int>(type);
        if (type == Type::MachineGun) continue;
        // Of the rifles and the flak, only these come as loot; the shop sells the rest.
        for (const auto& gun : guns) {
            // A card may belong to any of the three tiers, so it counts as loot if one of them
            // lists it.
            const bool drops = std::ranges::any_of(std::array{Tier1, Tier2, Tier3}, [&](Item::ItemGrade tier) {
                return std::ranges::count(ItemHelper::GetWeaponCards(tier), gun->usedCard) > 0;
            });
            const std::string& card = gun->usedCard->itemName;
            const bool looted =
                card == "Arisaka Card" || card == "Mosin-Nagant Card" || card == "Kar98 Card" || card == "Bofors Card";
            EXPECT_EQ(drops, looted) << card;
        }
    }
}

TEST_F(EconomyTest, AGunIsUnlockedBoughtAndUpgradedTwiceAndThenItsCardStopsDropping) {
    const WeaponItem& gun = Gun("MG08");
    // Exactly the purchase and the two upgrades are funded, so the purse must end at the starting
    // 15000; a step charged twice or not at all would show.
    Wallet().AddCoins(gun.coinCosts[0] + gun.coinCosts[1] + gun.coinCosts[2]);
    EXPECT_FALSE(Advance(gun));
    GeneralInventory::AddItem(gun.usedCard);
    // One card is in hand, and each missing one costs 30 diamonds: a price of 5 cards would give 4
    // x 30 = 120.
    EXPECT_EQ(Unlocks().CalculateWeaponUnlockDiamondCost(gun), (gun.cardCosts[0] - 1) * 30);
    Unlocks().CompleteCardsForUnlock(gun);
    // The first step spends the cards on the unlock and the second pays the coins for the gun.
    ASSERT_TRUE(Advance(gun) && Advance(gun));
    EXPECT_TRUE(Unlocks().CheckIfWeaponIsEquippable(gun));

    for (int32_t upgrade = 0; upgrade < 2; ++upgrade) {
        EXPECT_THAT(ItemHelper::GetWeaponCards(Tier2), testing::Contains(gun.usedCard));
        // With no cards left there is no upgrade to buy, so Advance() ends at BuyWeapon(), which
        // has to refuse a gun already owned.
        EXPECT_FALSE(Advance(gun));
        Unlocks().CompleteCardsForUpgrade(gun);
        EXPECT_EQ(Unlocks().GetUniqueNotificationCountTotal(), 1);
        ASSERT_TRUE(Advance(gun));
    }
    EXPECT_EQ(Wallet().CurrentCoins(), 15000);
    EXPECT_EQ(Unlocks().GetWeaponCardCount(gun), 0);
    EXPECT_EQ(Managers::StatisticsManager::Instance()->GetInteger("DailyUpgradesMade"), 2);
    // The same tier listed this card before each upgrade. A hundred drops give a card wrongly left
    // in the pool many chances to appear.
    EXPECT_THAT(Roll(100, Item::ItemType::WeaponCard, Tier2), testing::Not(testing::Contains(gun.usedCard)));
}

TEST_F(EconomyTest, AGrantUnlocksAndEquipsButNeverLowersAGun) {
    // The level is set above the one granted, so a handler that simply assigned level 2 would
    // lower it.
    Unlocks().GetWeaponUnlockUpgradeState(Gun("MG42"))->UpgradeLevel = UpgradeLevel::Level3;
    ItemToMethodManager::RunHandlerOnce("GainLevel2Mg42");
    Step(2);
    EXPECT_TRUE(Unlocks().CheckIfWeaponIsEquippable(Gun("MG42")));
    EXPECT_EQ(Unlocks().GetWeaponUnlockUpgradeState(Gun("MG42"))->UpgradeLevel, UpgradeLevel::Level3);
    // 7 is the MG42's id in the catalogue.
    EXPECT_EQ(UI::MainScreen::Armory::Loadout::GetLoadout(WeaponItem::WeaponType::MachineGun)->ChosenWeaponID, 7);
}

TEST_F(EconomyTest, AGoldenGunGrantedTwiceCountsTwoUpgradesAndAGrantOutsideTheLevelsGivesNothing) {
    const auto upgrades = [] { return Managers::StatisticsManager::Instance()->GetInteger("DailyUpgradesMade"); };
    const auto level = [](const char* file) { return Unlocks().GetWeaponUnlockUpgradeState(Gun(file))->UpgradeLevel; };
    ItemToMethodManager::RunHandlerOnce("GainLevel3Browning");
    EXPECT_EQ(level("M2Browning"), UpgradeLevel::Level1) << "the handler runs after its caller";
    Step(2);
    ItemToMethodManager::RunHandlerOnce("GainLevel3Browning");
    Step(2);
    EXPECT_EQ(level("M2Browning"), UpgradeLevel::Level3);
    EXPECT_TRUE(Unlocks().CheckIfWeaponIsEquippable(Gun("M2Browning")));
    EXPECT_EQ(upgrades(), 2);

    // Levels run from 1 to 3, so 0 and 4 are the nearest values outside at either end.
    for (const int32_t outside : {0, 4}) GrantHandlers::GainWeapon("DShK", outside, WeaponItem::WeaponType::MachineGun);
    EXPECT_FALSE(Unlocks().CheckIfWeaponIsEquippable(Gun("DShK")));
    // The same gun is accepted at level 3, which shows that the level, not the gun, caused the
    // refusals.
    GrantHandlers::GainWeapon("DShK", 3, WeaponItem::WeaponType::MachineGun);
    EXPECT_EQ(level("DShK"), UpgradeLevel::Level3);
    EXPECT_TRUE(Unlocks().CheckIfWeaponIsEquippable(Gun("DShK")));
    EXPECT_EQ(upgrades(), 2) << "a grant at a level is no upgrade";
}

TEST_F(EconomyTest, ARollEndsWhenNothingCanDropOrNoMachineGunCardIsLeft) {
    // With a rate of 0 no attempt can succeed, so the roll must give up and return nothing instead
    // of trying on.
    EXPECT_THAT(Roll(2, Item::ItemType::PowerUp, Tier1, 0), testing::IsEmpty());
    // At the last level a gun's card stops dropping. The roll below must still return all 20 cards
    // without the machine guns' share.
    for (const auto& gun : UIDataMediator::GetWeaponData(WeaponItem::WeaponType::MachineGun, {})) {
        Unlocks().GetWeaponUnlockUpgradeState(*gun)->UpgradeLevel = UpgradeLevel::Level3;
    }
    EXPECT_EQ(Roll(20, Item::ItemType::WeaponCard).size(), 20u);
}

TEST_F(EconomyTest, AChestOutlivesAFailedRequestAndASceneChangeAndOnlyTheFirstOfThreeUnlocks) {
    platform::Surroundings::Current().network = platform::NetworkState::Off;
    Roll(1, Item::ItemType::Chest, Tier2);
    LoadGameScene();
    // Gives the request time to fail while the network is still off.
    Wait(0.2);
    platform::Surroundings::Current().network = platform::NetworkState::On;
    // The chest rolled without a network already holds a place, so two more fit and the third roll
    // comes back empty.
    for (const size_t shown : {1, 1, 0}) {
        EXPECT_EQ(Roll(1, Item::ItemType::Chest).size(), shown);
        Wait(0.2);
    }

    const auto& queue = GeneralInventory::ChestInventory();
    ASSERT_EQ(queue.size(), 3u);
    // The tolerance of 0.01 hours is 36 seconds, which covers the waits above.
    EXPECT_NEAR((queue[0]->dateAndTimeOfUnlock - WallClock::World()).TotalHours(), 3, 0.01);
    EXPECT_TRUE(!queue[0]->isQueued && queue[1]->isQueued && queue[2]->isQueued);
}

TEST_F(EconomyTest, ThousandsOfOperationsKeepEveryBalanceSoundAndSurviveARestart) {
    // A fixed seed makes the dice choose the same operations in each run, so a failure can be
    // followed up.
    RandomStream dice(7);
    for (int32_t operation = 0; operation < 4000; ++operation) {
        DoSomethingAtRandom(dice);
        // The smaller of the two balances stands for both: if it is not negative, neither is the
        // other.
        ASSERT_GE(std::min(Wallet().CurrentCoins(), Wallet().CurrentDiamonds()), 0);
        for (const InventoryTuple& entry : GeneralInventory::Inventory()) ASSERT_GE(entry.ItemCount, 0);
    }
    Wait(0.2);
    // These two checks make sure the run really upgraded guns and gained chests; otherwise the
    // restart might compare little more than a new player's holdings.
    ASSERT_GT(Managers::StatisticsManager::Instance()->GetInteger("DailyUpgradesMade"), 5);
    ASSERT_FALSE(GeneralInventory::ChestInventory().empty());

    const std::string before = Holdings();
    Restart();
    EXPECT_EQ(Holdings(), before);
}

}  // namespace
