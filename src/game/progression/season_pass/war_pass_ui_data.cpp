/*
 * Shows one step of the pass on its card and passes the player's claims to WarpassManager.
 * SetCards works out whether the step is reached and lets SetTrack draw each track in the same
 * way. After a claim only that track's nodes are switched, without drawing the card again.
 */
#include "game/progression/season_pass/war_pass_ui_data.h"

#include <fmt/format.h>

#include "engine/render/picture.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/items/item.h"
#include "game/progression/season_pass/warpass_manager.h"
#include "game/ui/widgets/shake_button_anim.h"

DEFINE_TYPE(WarPassUIData) {
    FIELD(xp).Required();
    // Filled by SetItem before SetCards runs, so it isn't part of the authored content.
    FIELD(item).RunTime();
    FIELD(freeItemName).Required();
    FIELD(freeItemImage).Required();
    FIELD(freeTaken).Required();
    FIELD(freeLocked).Required();
    FIELD(freeButton).Required();
    FIELD(secondItemName).Required();
    FIELD(secondItemImage).Required();
    FIELD(secondTaken).Required();
    FIELD(secondLocked).Required();
    FIELD(secondButton).Required();
    OPERATION(GetFreeItem);
    OPERATION(GetSecondItem);
}

void WarPassUIData::SetCards() {
    xp->SetText(fmt::format("{} XP", item.RequiredXp));
    // Meeting the requirement exactly is enough: 500 XP reaches a step that requires 500.
    const bool isReached = WarpassManager::Instance()->GetCurrentWarpassXP() >= item.RequiredXp;
    const WarpassReward& reward = item.warpassReward;
    SetTrack(Free(), reward.FreeRewardItem, reward.FreeAmount, reward.freeID, isReached);
    SetTrack(Second(), reward.SecondRewardItem, reward.SecondAmount, reward.secondID, isReached);
}

void WarPassUIData::SetTrack(const Track& track, const std::shared_ptr<Game::Inventory::Item>& reward, int32_t amount,
                             int32_t claimId, bool isReached) {
    track.name->SetText(fmt::format("{}x {}", amount, reward ? reward->itemName : std::string()));
    track.image->picture = reward ? reward->Icon() : nullptr;
    // The claimed ids of both tracks are in one list, so this check serves the second track as
    // well.
    const bool isTaken = WarpassManager::Instance()->CheckFreeRewardHasTaken(claimId);
    track.taken->Node()->SetActive(isTaken);
    // Exactly one of the taken mark, the lock and the button shows. Taken comes first, so a
    // claimed step stays marked as taken even when the XP is below its requirement again.
    track.locked->SetActive(!isTaken && !isReached);
    track.button->Node()->SetActive(!isTaken && isReached);
    // A reward waiting to be claimed calls for the player's attention.
    if (const auto shake = track.button->Node()->Get<ShakeButtonAnim>(); shake && !isTaken && isReached) {
        shake->StartAnim();
    }
}

void WarPassUIData::GetFreeItem() {
    WarpassManager::Instance()->RewardFreeItem(item);
    freeTaken->Node()->SetActive(true);
    // The manager grants a reward without looking at earlier claims, so hiding the button is what
    // ends claiming from this card.
    freeButton->Node()->SetActive(false);
}

void WarPassUIData::GetSecondItem() {
    WarpassManager::Instance()->RewardSecondItem(item);
    secondTaken->Node()->SetActive(true);
    secondButton->Node()->SetActive(false);
    secondLocked->SetActive(false);
}
