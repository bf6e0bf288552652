/*
 * Fills in one reward's picture and text, scales its node and tints it if the reward is claimed.
 * Initialize ends in ClaimColorChange, which can also be called alone when a reward is claimed
 * later.
 */
#include "game/online/inbox/infobox_reward_item.h"

#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

DEFINE_TYPE(InfoboxRewardItem) {
    FIELD(border);
    FIELD(background);
    FIELD(rewardImage).Required();
    FIELD(countText).Required();
    FIELD(claimedBgColor);
    FIELD(claimedRewardColor);
}

void InfoboxRewardItem::Initialize(std::shared_ptr<Picture> image, const std::string& rewardText, bool isClaimed,
                                   float sizeMultiplier) {
    // Multiplies the scale the node already has: a factor of 0.5 on a scale of 2 gives 1, and a
    // second call multiplies again.
    Node()->SetLocalScale(Node()->LocalScale() * sizeMultiplier);
    countText->text = rewardText;
    rewardImage->picture = std::move(image);
    // Tests the member because image has been moved from by now; without a picture the node is
    // hidden.
    rewardImage->Node()->SetActive(static_cast<bool>(rewardImage->picture));
    ClaimColorChange(isClaimed);
}

void InfoboxRewardItem::ClaimColorChange(bool isClaimed) {
    // The change goes one way: false leaves the present colours alone.
    if (!isClaimed) return;
    rewardImage->SetColor(claimedRewardColor);
    if (background) background->SetColor(claimedBgColor);
    if (border) border->SetColor(claimedBgColor);
}
