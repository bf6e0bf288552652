/*
 * Fills the top bar from the data mediator and the lives manager, and shows the stored profile
 * picture. OnCreate finds the texts that the later steps write to, OnEnable makes this bar the
 * instance and lends its counters to the count-up animation, and OnStart subscribes to data
 * changes. UnFreezeTexts ends a freeze and refreshes the numbers.
 */
#include "game/ui/framework/top_bar.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/save/save_manager.h"
#include "game/economy/lives/lives_manager.h"
#include "game/ui/framework/amount_change_anim_manager.h"
#include "game/ui/framework/profile_picture.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "game/ui/framework/ui_helper.h"

DEFINE_TYPE(TopBar) { OPERATION(UnFreezeTexts); }

void TopBar::OnCreate() {
    nickNameText = UIHelper::FindTextField(Node(), "NickNameText");
    gemText = UIHelper::FindTextField(Node(), "GemText");
    coinText = UIHelper::FindTextField(Node(), "CoinText");
    energyText = UIHelper::FindTextField(Node(), "EnergyText");
}

void TopBar::OnEnable() {
    BecomeInstance();
    StartRoutine(HandOverTexts());
    UnFreezeTexts();
}

void TopBar::OnStart() {
    UpdateTopBarData();
    UIDataMediator::DataChanged->Subscribe(this, &TopBar::UpdateTopBarData);
    LoadSprite();
}

Routine TopBar::HandOverTexts() {
    // Gives an animation manager created in the same frame time to become the instance.
    co_await NextFrame();
    const auto countUp = AmountChangeAnimManager::Instance();
    if (!countUp) co_return;
    countUp->coinText = coinText;
    countUp->gemText = gemText;
    countUp->energyText = energyText;
    UpdateTopBarData();
}

void TopBar::UpdateTopBarData() {
    const auto data = UIDataMediator::Instance()->GetTopBarData();
    if (nickNameText) nickNameText->text = data->playerName;
    energyText->text = Quorvane::Common::TimeBasedLifeSystem::LivesManager::Instance()->LivesText();
    // A frozen counter is skipped, so a data change does not overwrite a number that is still
    // rolling. Energy has no such flag.
    if (!IsFrozenGems) gemText->text = std::to_string(data->diamonds);
    if (!IsFrozenCoins) coinText->text = std::to_string(data->coins);
}

void TopBar::UnFreezeTexts() {
    IsFrozenCoins = IsFrozenGems = false;
    UpdateTopBarData();
}

std::shared_ptr<Picture> TopBar::LoadSprite() {
    const Ref<SceneNode> avatar = Node()->FindDescendant("AvatarBg");
    if (!avatar) return nullptr;
    auto picture = ProfilePicture::Stored();
    if (picture) {
        avatar->Get<Image>()->picture = picture;
        Node()->FindDescendant("FakeAvatar")->SetActive(false);
    } else {
        // The callback runs only once a picture is stored, so the repeated call looks for the new
        // file. This call still returns null.
        ProfilePicture::Download(this, [this] { LoadSprite(); });
    }
    return picture;
}
