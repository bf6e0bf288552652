#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node_template.h"
#include "game/online/inbox/message.h"

class Button;
class Picture;
class Text;
class InfoboxRewardItem;

/// The drawer that shows one message, its rewards and the button that claims or deletes it.
class InBoxDetails : public Component {
    DECLARE_TYPE(InBoxDetails, Component);

public:
    void UpdateDetails(const Inbox::Message& message);
    void ClaimMessage();
    void DeleteMessage();
    void UpdateButton();
    void UpdateRewardItems();
    void ClaimRewards();
    /// Unlocks the weapon at that level or above and makes it the chosen one of its kind.
    static void GainWeapon(const std::string& name, int32_t level);
    void AnimateOpen();
    void AnimateClose();

    static void CreateRewardItems(const std::shared_ptr<Picture>& coinImage, const std::shared_ptr<Picture>& gemImage,
                                  const Template& rowTemplate, std::vector<Ref<InfoboxRewardItem>>& rows,
                                  Ref<SceneNode> parent, const std::vector<std::string>& codes, bool isClaimed);

    bool isOpen = false;
    Inbox::Message currentMessage;

private:
    Ref<Text> description;
    Ref<Text> from;
    Ref<Text> date;
    Ref<SceneNode> rewardsRect;
    Ref<Button> claimButton;
    Ref<Button> deleteButton;
    Template infoboxRewardItemTemplate;
    std::shared_ptr<Picture> coinImage;
    std::shared_ptr<Picture> gemImage;
    std::vector<Ref<InfoboxRewardItem>> rewardItems;
};
