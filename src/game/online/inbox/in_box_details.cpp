/*
 * Shows a chosen message in the drawer and carries out its claim or deletion. UpdateDetails copies
 * the message into currentMessage, and the button, the reward rows and the claim work from that
 * copy. A claim is first registered with InBoxManager, whose answer decides whether ClaimRewards
 * may hand anything out; then button and rows are redrawn. Reward codes are parsed twice, once to
 * draw the rows and once to grant them, so a new kind of reward needs a case in both switches.
 */
#include "game/online/inbox/in_box_details.h"

#include "engine/render/picture.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/core/extensions.h"
#include "game/core/game_manager.h"
#include "game/economy/unlocks/unlock_manager.h"
#include "game/online/inbox/in_box_manager.h"
#include "game/online/inbox/in_box_ui.h"
#include "game/online/inbox/infobox_reward_item.h"
#include "game/online/inbox/reward_code.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "game/ui/loadout/loadout.h"
#include "platform/services/crash_reports.h"

namespace {

using Inbox::RewardCode;
using Player::WeaponSystem::WeaponItemSystem::WeaponItem;

constexpr float RewardScale = 1.4f;
constexpr float UnknownRewardScale = 1;
constexpr int32_t HighestLevel = 3;

/// By the name of its asset, never by a path built from outside input.
std::shared_ptr<WeaponItem> WeaponNamed(std::string_view name) {
    // A linear search that ends at the first match; null tells the caller that no weapon has this
    // name. Drawing and granting both look weapons up here, so they agree on what a name means.
    for (const auto& weapon : UIDataMediator::GetAllWeaponData(true)) {
        if (weapon->AssetName() == name) return weapon;
    }
    return nullptr;
}

}  // namespace

DEFINE_TYPE(InBoxDetails) {
    FIELD(description).Required();
    FIELD(from).Required();
    FIELD(date).Required();
    FIELD(rewardsRect).Required();
    FIELD(claimButton).Required();
    FIELD(deleteButton).Required();
    FIELD(infoboxRewardItemTemplate).Required();
    FIELD(coinImage);
    FIELD(gemImage);
    FIELD(isOpen).RunTime();
    OPERATION(ClaimMessage);
    OPERATION(DeleteMessage);
}

void InBoxDetails::UpdateDetails(const Inbox::Message& message) {
    // The copy must be replaced before UpdateButton runs, as that reads currentMessage and not the
    // argument.
    currentMessage = message;
    description->text = message.description;
    from->text = message.from;
    date->text = message.date;
    CreateRewardItems(coinImage, gemImage, infoboxRewardItemTemplate, rewardItems, rewardsRect, message.reward,
                      message.isClaimed);
    UpdateButton();
    // A drawer that is already open just has its contents replaced.
    if (!isOpen) AnimateOpen();
}

void InBoxDetails::CreateRewardItems(const std::shared_ptr<Picture>& coinImage,
                                     const std::shared_ptr<Picture>& gemImage, const Template& rowTemplate,
                                     std::vector<Ref<InfoboxRewardItem>>& rows, Ref<SceneNode> parent,
                                     const std::vector<std::string>& codes, bool isClaimed) {
    // The old references go together with the nodes they point to, so a second message does not
    // add its rows to those of the first. Being static, the method touches just the rows and
    // parent passed in.
    rows.clear();
    Utilities::Extensions::DestroyAllChildren(parent);
    for (const std::string& text : codes) {
        const Ref<InfoboxRewardItem> row = Instantiate(rowTemplate, parent)->Get<InfoboxRewardItem>();
        // A code of a known kind is shown as it is written; a fault in it is the claim's to report.
        const RewardCode code = Inbox::ParseRewardCode(text);
        std::shared_ptr<Picture> picture;
        std::string label;
        switch (code.kind) {
            case RewardCode::Kind::Coin: picture = coinImage, label = code.written; break;
            case RewardCode::Kind::Gem: picture = gemImage, label = code.written; break;
            case RewardCode::Kind::Weapon:
                // An unknown weapon name leaves the picture null but still gets a row and its
                // level label, so the rows stay in step with the codes.
                if (const auto weapon = WeaponNamed(code.weaponName)) picture = weapon->weaponSprite;
                if (!code.written.empty()) label = "Lvl " + code.written;
                break;
            case RewardCode::Kind::Unknown: Log::Error("Unknown Reward Name !"); break;
        }
        row->Initialize(picture, label, isClaimed,
                        code.kind == RewardCode::Kind::Unknown ? UnknownRewardScale : RewardScale);
        rows.push_back(row);
    }
}

void InBoxDetails::UpdateButton() {
    // One of the two buttons is shown at a time. A message with unclaimed rewards offers the
    // claim; one that is claimed, or that had no rewards to begin with, offers deletion.
    const bool claimable = !currentMessage.isClaimed && !currentMessage.reward.empty();
    claimButton->Node()->SetActive(claimable);
    deleteButton->Node()->SetActive(!claimable);
}

void InBoxDetails::ClaimMessage() {
    if (currentMessage.isClaimed) return;
    // Marked and saved first, so that a failing code or a kill can never let the rewards be taken twice.
    const bool claimedNow = InBoxManager::Instance()->ClaimMessage(currentMessage);
    // Set even when the manager refuses because its own copy was claimed already: the drawer then
    // turns to its claimed look without granting anything. Both updates below read this flag.
    currentMessage.isClaimed = true;
    if (claimedNow) ClaimRewards();
    UpdateButton();
    UpdateRewardItems();
}

void InBoxDetails::ClaimRewards() {
    const auto mediator = UIDataMediator::Instance();
    for (const std::string& text : currentMessage.reward) {
        const RewardCode code = Inbox::ParseRewardCode(text);
        // A faulty code is skipped and the remaining ones are still granted. An unknown kind is
        // passed over silently here, since CreateRewardItems logged it when the row was drawn.
        if (!code.IsValid()) {
            if (code.kind != RewardCode::Kind::Unknown) Log::Error("Reward code error: {}", code.error);
            continue;
        }
        switch (code.kind) {
            case RewardCode::Kind::Coin: mediator->AddCoins(code.amount); break;
            case RewardCode::Kind::Gem: mediator->AddDiamonds(code.amount); break;
            case RewardCode::Kind::Weapon: GainWeapon(code.weaponName, code.level); break;
            case RewardCode::Kind::Unknown: break;
        }
    }
    Managers::GameManager::Instance()->SaveGameData();
}

void InBoxDetails::GainWeapon(const std::string& name, int32_t level) {
    // Levels in codes count from 1 while upgrade levels count from 0, so level 3 is stored as 2. A
    // weapon already at upgrade 2 that is given again at level 2 compares 2 with 1 and stays at 2.
    // Levels outside 1 to 3 grant nothing.
    if (level < 1 || level > HighestLevel) return;
    try {
        const auto weapon = WeaponNamed(name);
        if (!weapon) throw std::runtime_error("There is no weapon named " + name);
        const auto state = Game::Cards::UnlockManager::Instance()->GetWeaponUnlockUpgradeState(*weapon);
        state->WeaponLockState = Game::Cards::LockState::Unlocked;
        state->WeaponBuyState = Game::Cards::BuyState::Bought;
        // A gift never takes away upgrades that the player has paid for.
        state->UpgradeLevel = std::max(state->UpgradeLevel, static_cast<Game::Cards::UpgradeLevel>(level - 1));
        // A machine-gun loadout cannot carry a sniper rifle, so the weapon goes to the loadout of its own kind.
        UI::MainScreen::Armory::Loadout::GetLoadout(weapon->type)->ChosenWeaponID = weapon->id;
        Managers::GameManager::Instance()->SaveGameData();
    } catch (const std::exception& error) {
        // The exception ends here, so one weapon that cannot be given does not stop ClaimRewards
        // from granting the codes after it.
        platform::CrashReports::Record(error);
        Log::Info("Could not find a weapon to give");
    }
}

void InBoxDetails::UpdateRewardItems() {
    for (const Ref<InfoboxRewardItem>& row : rewardItems) {
        // A row may have been destroyed since it was listed, hence the test.
        if (row) row->ClaimColorChange(currentMessage.isClaimed);
    }
}

void InBoxDetails::DeleteMessage() {
    // The manager drops the message first, so that the list rebuilt below no longer contains it.
    InBoxManager::Instance()->DeleteMessage(currentMessage);
    AnimateClose();
    if (InBoxUI::InstanceExists()) InBoxUI::Instance()->ListMessages();
}

void InBoxDetails::AnimateOpen() {
    // The flag and the node's active state change together here and in AnimateClose; UpdateDetails
    // relies on the flag to know whether to open.
    isOpen = true;
    Node()->SetActive(true);
}

void InBoxDetails::AnimateClose() {
    isOpen = false;
    Node()->SetActive(false);
}
