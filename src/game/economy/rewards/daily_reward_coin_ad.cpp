/*
 * Gives coins for watched ads, up to a daily allowance that is kept in a saved record.
 * CheckCoinAdReset refills the record on a new date, OpenAd shows an ad while some are left, and
 * RewardCoinAd, called back by the ad manager, takes one off and pays.
 */
#include "game/economy/rewards/daily_reward_coin_ad.h"

#include "engine/input/screen.h"
#include "game/core/game_manager.h"
#include "game/core/states/page_states.h"
#include "game/economy/ads/ad_manager.h"
#include "game/economy/shop/move_collectable_curreny_manager.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "game/ui/shop/shop_ui.h"

namespace {

constexpr int32_t CoinsPerAd = 10000;
constexpr int32_t CoinsCategory = 4;

void RefreshCoinOffers() {
    // The shop is found even while it is inactive.
    if (const auto shop = Scenes::Find<UI::MainScreen::Shop::ShopUI>(Inactive::Include)) {
        shop->OpenRefreshCategory(CoinsCategory);
    }
}

}  // namespace

DEFINE_TYPE(DailyRewardCoinAd::DailyRewardCount) {
    type.FullName("DailyRewardCoinAd+DailyRewardCount");
    FIELD(CurrentRewardCount);
    FIELD(LastCheckDateTime);
}

DEFINE_TYPE(DailyRewardCoinAd) { OPERATION(OpenAd); }

int32_t DailyRewardCoinAd::GetCurrentRewardCount() const { return DailyRewardCount::Data().CurrentRewardCount; }

bool DailyRewardCoinAd::CheckCoinAdReset() {
    DailyRewardCount& allowance = DailyRewardCount::Data();
    // Only calendar dates are compared: 23:59 and 00:01 are different days, though two minutes
    // apart.
    if (allowance.LastCheckDateTime.Date() == DateTime::Now().Date()) return false;
    allowance.LastCheckDateTime = DateTime::Now();
    allowance.CurrentRewardCount = maxRewardCount;
    DailyRewardCount::Save();
    return true;
}

void DailyRewardCoinAd::OpenAd() {
    // Nothing is taken off here; the allowance drops only once the reward callback runs.
    if (!CheckCurrentRewardCount()) return;
    using Managers::AdManager;
    AdManager::Instance()->ShowAdWithActionCallback(OwnedBy(this, [this] { RewardCoinAd(); }), AdManager::Watch_Coin,
                                                    AdManager::AdType::Rewarded);
    RefreshCoinOffers();
}

void DailyRewardCoinAd::RewardCoinAd() {
    // Checked again because the callback comes later than the check in OpenAd, and the count must
    // not fall below 0.
    if (!CheckCurrentRewardCount()) return RefreshCoinOffers();
    --DailyRewardCount::Data().CurrentRewardCount;
    // Saved before the coins are added.
    DailyRewardCount::Save();
    UIDataMediator::Instance()->AddCoins(CoinsPerAd);

    const Vec3 middleOfScreen(Screen::Size().x / 2, Screen::Size().y / 2, 0);
    MoveCollectableCurrenyManager::Instance()->SpawnCollectableCurreny(CollectableType::Coin, middleOfScreen,
                                                                       CoinsPerAd);
    if (const auto shop = States::ShopState::Instance()) Managers::GameManager::Instance()->SetState(shop);
}
