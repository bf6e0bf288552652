/*
 * Checks how reward texts turn into reward codes, how the inbox manager keeps messages and claims
 * through a slow load or a lost network, and how the details drawer pays rewards out. The parser
 * test needs no game. The others share a fixture that loads the inbox, reads the saved data back
 * and finds weapons by asset name. The manager tests compare two states, the live message list and
 * the saved data, and switch the network through the platform surroundings. A load ends some time
 * after the call that starts it, so the tests wait before they look.
 */
#include "engine/ui/text.h"
#include "game/battle/player/weapons/weapon_manager.h"
#include "game/economy/unlocks/unlock_manager.h"
#include "game/online/inbox/in_box_details.h"
#include "game/online/inbox/in_box_manager.h"
#include "game/online/inbox/infobox_reward_item.h"
#include "game/online/inbox/reward_code.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "game/ui/loadout/loadout.h"
#include "platform/surroundings.h"
#include "support/game_test.h"

namespace {

using Inbox::RewardCode;
using Kind = RewardCode::Kind;
using Data = InBoxManager::InBoxData;
using Player::WeaponSystem::WeaponItemSystem::WeaponItem;

TEST(RewardCodeTest, ReadsEachKindAndNamesWhatIsWrongWithTheRest) {
    // The number is compared for valid rows alone: it is the level of a weapon code and the amount
    // of the others. "weapon*MG42*2" gives level 2, while "weapon*MG42" has no level and is
    // invalid, though its kind is still read.
    const std::tuple<const char*, Kind, int32_t, bool> cases[] = {
        {"coin*500", Kind::Coin, 500, true},      {"gem*20", Kind::Gem, 20, true},
        {"weapon*MG42*2", Kind::Weapon, 2, true}, {"coin", Kind::Coin, 0, false},
        {"gem*lots", Kind::Gem, 0, false},        {"coin*-5", Kind::Coin, 0, false},
        {"coin*12abc", Kind::Coin, 0, false},     {"weapon*MG42", Kind::Weapon, 0, false},
        {"tank*3", Kind::Unknown, 0, false},      {"", Kind::Unknown, 0, false},
    };
    for (const auto& [text, kind, number, valid] : cases) {
        const RewardCode code = Inbox::ParseRewardCode(text);
        EXPECT_EQ(code.kind, kind) << text;
        EXPECT_EQ(code.IsValid(), valid) << text;
        if (valid) EXPECT_EQ(kind == Kind::Weapon ? code.level : code.amount, number) << text;
    }
    EXPECT_TRUE(Inbox::SplitRewardText("").empty());
    EXPECT_EQ(Inbox::SplitRewardText("coin*500,gem*20"), (std::vector<std::string>{"coin*500", "gem*20"}));
    // A lone comma has an empty part on either side, so two empty codes come back, whereas the
    // empty text gives none.
    EXPECT_EQ(Inbox::SplitRewardText(","), (std::vector<std::string>{"", ""}));

    // A message without rewards, whose text is null or empty, shows the delete button at once.
    NotificationDto dto;
    EXPECT_TRUE(Inbox::Message(dto).reward.empty());
    dto.Reward = "";
    EXPECT_TRUE(Inbox::Message(dto).reward.empty());
}

class InboxTest : public GameTest {
protected:
    static Ref<InBoxManager> Manager() { return InBoxManager::Instance(); }
    void Load() {
        Manager()->FetchMessages();
        Wait(0.3);
    }
    /// What a restart would find in the file.
    static std::shared_ptr<Data> Kept() { return Data::LoadData(); }
    static std::shared_ptr<WeaponItem> Weapon(std::string_view name) {
        for (const auto& weapon : UIDataMediator::GetAllWeaponData(true))
            if (weapon->AssetName() == name) return weapon;
        return nullptr;
    }
    // The name must be that of an existing weapon, because Weapon returns null otherwise and the
    // result is dereferenced here.
    static Game::Cards::UpgradeLevel LevelOf(std::string_view name) {
        return Game::Cards::UnlockManager::Instance()->GetWeaponUnlockUpgradeState(*Weapon(name))->UpgradeLevel;
    }

    platform::Surroundings& outside = platform::Surroundings::Current();
};

TEST_F(InboxTest, ALoadThatIsStillUnderWayNeverEmptiesTheKeptMessages) {
    Load();
    ASSERT_EQ(Manager()->Messages.size(), 1u);
    // No time passes between this call and the save, so the save runs while the load is still
    // open. The saved list must hold its one message at that point and again after the load has
    // ended.
    Manager()->LoadMessages(true);
    Manager()->SaveInbox();
    EXPECT_EQ(Kept()->LastLoadedMessages.size(), 1u);
    Wait(0.3);
    EXPECT_EQ(Kept()->LastLoadedMessages.size(), 1u);
}

TEST_F(InboxTest, AnOfflineClaimIsKeptAtOnceAndReachesTheServerBeforeTheNextFetch) {
    Load();
    outside.network = platform::NetworkState::Off;
    Manager()->ClaimMessage(Manager()->Messages.at(0));
    Wait(0.3);
    // The claim waits as one queued action and the saved message is already marked, so a restart
    // before the network returns would lose neither.
    ASSERT_EQ(Kept()->ActionsToSend.size(), 1u);
    EXPECT_TRUE(Kept()->LastLoadedMessages.at(0).isClaimed);

    // Offline the kept list is shown, and it knows of the claim.
    Load();
    EXPECT_TRUE(Manager()->Messages.at(0).isClaimed);

    outside.network = platform::NetworkState::On;
    Load();
    // The queue is empty and the fetched message is still marked. A list fetched ahead of the
    // claim could have come back without the mark.
    EXPECT_TRUE(Kept()->ActionsToSend.empty());
    EXPECT_TRUE(Manager()->Messages.at(0).isClaimed);
}

TEST_F(InboxTest, ACodeWithABadAmountIsShownAsWrittenAndReportedOnceByTheClaim) {
    GameTest::Manager().SetScene("MainSceneNew");
    Wait(2);
    UI::MainScreen::Popups::PopupManager::Instance()->OpenInboxPopup();
    Wait(0.3);
    Inbox::Message message;
    message.id = "unsent";
    message.reward = {"gem*x", "coin*5"};
    // The drawer may still be inactive when the popup opens, so the search includes inactive
    // nodes.
    const Ref<InBoxDetails> drawer = Scenes::Find<InBoxDetails>(Inactive::Include);
    drawer->UpdateDetails(message);
    // Reads the rows present at the moment of the call, so it is called anew after an update.
    const auto shown = [] {
        std::vector<std::string> labels;
        for (const auto& row : Scenes::FindAll<InfoboxRewardItem>()) labels.push_back(row->countText->text);
        return labels;
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"x", "5"}));

    const int32_t coins = UIDataMediator::Wallet().coins;
    drawer->ClaimMessage();
    // The faulty gem code does not stop the code after it: the coins rise by exactly the 5 of
    // "coin*5".
    EXPECT_EQ(UIDataMediator::Wallet().coins, coins + 5);
    EXPECT_TRUE(TakeError("Reward code error: the amount is not a whole number"));
    EXPECT_FALSE(TakeError("Unknown Reward Name !")) << "the kind is known, and its fault is reported once";

    message.reward = {"tank*3"};
    drawer->UpdateDetails(message);
    // A frame passes before the rows are read again. One row with an empty label must then stand
    // in place of the former two.
    Step();
    EXPECT_EQ(shown(), (std::vector<std::string>{""}));
    EXPECT_TRUE(TakeError("Unknown Reward Name !"));
}

TEST_F(InboxTest, AWeaponRewardGoesToItsOwnKindAndNeverLowersAnUpgrade) {
    InBoxDetails::GainWeapon("Kar98kSniper", 2);
    EXPECT_EQ(LevelOf("Kar98kSniper"), Game::Cards::UpgradeLevel::Level2);
    using UI::MainScreen::Armory::Loadout;
    // The gained weapon also becomes the chosen one in the loadout of its own type, and the
    // machine gun loadout keeps a different choice.
    EXPECT_EQ(Loadout::GetLoadout(WeaponItem::WeaponType::SniperRifle)->ChosenWeaponID, Weapon("Kar98kSniper")->id);
    EXPECT_NE(Loadout::GetLoadout(WeaponItem::WeaponType::MachineGun)->ChosenWeaponID, Weapon("Kar98kSniper")->id);

    InBoxDetails::GainWeapon("Kar98kSniper", 1);
    EXPECT_EQ(LevelOf("Kar98kSniper"), Game::Cards::UpgradeLevel::Level2);
    // Neither of the next two rewards may buy the weapon. The first asks for level 4; the second
    // keeps to level 1, so there it is the path in the name that is refused.
    InBoxDetails::GainWeapon("MG42", 4);
    EXPECT_FALSE(Game::Cards::UnlockManager::Instance()->GetWeaponUnlockUpgradeState(*Weapon("MG42"))->IsBought());
    InBoxDetails::GainWeapon("../Weapon/MG42", 1);
    EXPECT_FALSE(Game::Cards::UnlockManager::Instance()->GetWeaponUnlockUpgradeState(*Weapon("MG42"))->IsBought());
}

}  // namespace
