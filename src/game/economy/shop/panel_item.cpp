/*
 * Runs a shop tile from the click to the reward. SetOffer copies the offer in; a click then leads
 * to StartBuyingProcess, which either opens a coin ad or checks the offer and calls Purchase.
 * After a successful purchase a single weapon gets its unlock screen, and other goods are shown as
 * cards, except during combat. Power-up ads take a separate path, from OpenPowerUpAd to
 * RewardPowerup. What the cards show follows the same choice of goods as OfferContents.
 */
#include "game/economy/shop/panel_item.h"

#include "engine/animation/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/battle/flow/combat_state.h"
#include "game/battle/flow/power_up_bar/power_up_button_manager.h"
#include "game/battle/player/heroes/hero.h"
#include "game/economy/ads/ad_manager.h"
#include "game/economy/ads/in_game_powerup_ad_save_data.h"
#include "game/economy/items/general_inventory.h"
#include "game/economy/rewards/daily_reward_coin_ad.h"
#include "game/economy/shop/offer_contents.h"
#include "game/economy/shop/shop_data_mediator_manager.h"
#include "game/economy/shop/shop_frontal_info_panel.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/ui/armory/showcase/weapon_unlock_screen.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/loadout/loadout.h"
#include "game/ui/loot/chest_controller.h"
#include "game/ui/shop/shop_confirmation.h"
#include "game/ui/shop/shop_data_mediator.h"

namespace {

using Game::Inventory::GeneralInventory;
using Game::Inventory::Item;
using Game::Inventory::ItemList;
using Managers::EventManager;
using UI::MainScreen::Popups::PopupManager;

void AddUnits(ItemList& cards, const std::shared_ptr<Item>& item, int32_t count) {
    // Puts the same shared item in the list `count` times; the cards are not separate copies.
    if (item && count > 0) cards.insert(cards.end(), static_cast<size_t>(count), item);
}

// Makes an item only for display, so that a hero can stand among the cards. It takes the hero's
// name and picture, and its grade is Tier3 for every hero.
std::shared_ptr<Item> CardOf(const Player::HeroSystem::Hero& hero) {
    auto card = std::make_shared<Item>();
    card->itemName = hero.name;
    card->type = Item::ItemType::HeroCard;
    card->grade = Item::ItemGrade::Tier3;
    card->cardIcon = hero.heroSprite;
    return card;
}

}  // namespace

DEFINE_TYPE(PanelItem) {
    FIELD(CatId);
    FIELD(chestController);
    FIELD(priceText);
    FIELD(currencyImage);
    FIELD(boughtSprite);
    FIELD(adsUnavailableImage);
    FIELD(buyButton);
    FIELD(frontalPanel);
    OPERATION(StartBuyingProcess);
    OPERATION(OpenPowerUpAd);
    OPERATION(InGameShopPurchase);
}

void PanelItem::OnCreate() {
    button = Get<Button>();
    // Without a button of its own the tile reacts to no clicks, not even on buyButton, because
    // BuyButtonInvoke passes its click on to `button`.
    if (!button) return;
    button->onClick.Subscribe(this, &PanelItem::StartBuyingProcess);
    if (buyButton) buyButton->onClick.Subscribe(this, &PanelItem::BuyButtonInvoke);
}

// Overwrites these fields even with empty values, so a reused tile keeps nothing in them from its
// last offer.
void PanelItem::SetOffer(const ShopItem& offer) {
    ItemId = offer.id;
    RealMoney = offer.price;
    usedCurrency = offer.currency;
    ItemToProcess = offer.linkedItem;
    ItemCount = offer.itemCount;
    ItemBundleToProcess = offer.bundledItem;
    HeroToProcess = offer.linkedHero;
    CoinsToProcess = offer.linkedCoins;
    diamondsToProcess = offer.linkedDiamonds;
    weaponItem = offer.weaponItem;
    weaponLevel = offer.weaponLevel;
    isSingleWeapon = offer.isSingleWeapon;
    isAdPanel = offer.isAdPanel;
}

void PanelItem::BuyButtonInvoke() {
    EventManager::Instance()->InvokeSelectContent("shop_offer", std::to_string(ItemId));
    // Clicking the tile's own button leads into StartBuyingProcess, so both buttons share one
    // path.
    button->Click();
}

void PanelItem::StartBuyingProcess() {
    // Comes before the other checks, since an ad tile needs no goods to sell.
    if (isAdPanel) return DailyRewardCoinAd::Instance()->OpenAd();
    // A single weapon can't be sold without the unlock screen, which CelebrateWeapon uses without
    // checking.
    if (!SellsSomething() || cantBeBought || (isSingleWeapon && !weaponUnlockScreen)) return;
    // When Purchase returns false, nothing is celebrated or shown.
    if (!Purchase()) return;

    if (isSingleWeapon) return CelebrateWeapon();
    if (!States::CombatState::IsCurrent()) ShowBoughtCards();
}

bool PanelItem::SellsSomething() const {
    return ItemToProcess || ItemBundleToProcess || HeroToProcess || CoinsToProcess > 0 || diamondsToProcess > 0;
}

bool PanelItem::Purchase() {
    const auto category = Managers::ShopDataMediatorManager::Instance()->CatIdToShopName(CatId);
    // An unknown category ends the purchase before it is reported or confirmed.
    if (!category) return false;
    EventManager::Instance()->InvokeScreenView(fmt::format("shop_{0}_{1}", *category, ItemId));

    const auto confirmation = Node()->GetOrAdd<UI::MainScreen::Popups::ShopConfirmation>();
    confirmation->TakeOffer(*this);
    // Reads the flag and clears it in one step, so it counts for a single attempt and has to be
    // set again for the next one.
    const bool inGame = std::exchange(isPurchaseInGame, false);
    if (inGame) Log::Info("purchaseInGame triger reseted");
    // A retry goes through StartBuyingProcess from the top, so the offer is checked again.
    const auto retry = OwnedBy(this, [this] { StartBuyingProcess(); });
    return confirmation->OnConfirmByPass(*this, Node()->Position(), retry, nullptr, inGame);
}

void PanelItem::CelebrateWeapon() {
    using namespace UI::MainScreen::Armory;
    // The bought weapon becomes the chosen one in the loadout for its type.
    Loadout::GetLoadout(weaponItem->type)->ChosenWeaponID = weaponItem->id;
    weaponUnlockScreen->Initialize(weaponItem, WeaponUnlockScreen::UnlockScreenMode::Weapon);
    PopupManager::Instance()->ClosePopup();
    IsBought();
}

void PanelItem::ShowBoughtCards() {
    // The cards are what the purchase granted: one kind of goods, as the offer's lists say.
    ItemList cards;
    int32_t coins = 0, diamonds = 0;
    switch (OfferContents::GoodsOf(*this)) {
        case OfferContents::Goods::Item: AddUnits(cards, ItemToProcess, OfferContents::UnitsOf(*this)); break;
        case OfferContents::Goods::Bundle: {
            const auto& bundle = *ItemBundleToProcess;
            // Negative amounts are shown as none.
            coins = std::max(bundle.BundleCoins, 0);
            diamonds = std::max(bundle.BundleDiamonds, 0);
            for (const auto& line : bundle.BundleItems) AddUnits(cards, line.InventoryItem, line.ItemCount);
            for (const auto& hero : bundle.BundleHeroes) cards.push_back(CardOf(*hero));
            // A weapon is shown by the card it uses, once, and is skipped if it has none.
            for (const auto& weapon : bundle.BundleWeapons) AddUnits(cards, weapon->usedCard, 1);
            break;
        }
        case OfferContents::Goods::Coins: coins = CoinsToProcess; break;
        case OfferContents::Goods::Diamonds: diamonds = diamondsToProcess; break;
        case OfferContents::Goods::Hero: cards.push_back(CardOf(*HeroToProcess)); break;
        case OfferContents::Goods::Chest:
        // Returns before the popup opens, so a chest or an empty offer shows no pack popup here.
        case OfferContents::Goods::Nothing: return;
    }

    PopupManager::Instance()->OpenShopPackPopup();
    if (chestController) chestController->CreateObjCards(std::move(cards), coins, diamonds);
}

void PanelItem::InitPanelInfo() {
    if (frontalPanel) frontalPanel->OpenInfo();
}

// The final look of a sold tile: the bought mark on, the buy button hidden and the tile no longer
// clickable. CelebrateWeapon and IsBoughtWithTween both end here.
void PanelItem::IsBought() {
    CantBeBought();
    if (boughtSprite) boughtSprite->SetActive(true);
    if (buyButton) buyButton->Node()->SetActive(false);
    if (button) button->SetInteractable(false);
}

void PanelItem::IsBoughtWithTween() {
    if (boughtSprite) Tween::Punch(ScaleOf(boughtSprite), Vec3::One * 1.1f, 0.3f);
    IsBought();
}

// Needs the currency image, the price text and the buy button to be set; only the tile's own
// button may be absent.
void PanelItem::ShowAsAd(bool isAvailable) {
    currencyImage->SetActive(false);
    priceText->text = "Watch Ad";
    buyButton->SetInteractable(isAvailable);
    if (button) button->SetInteractable(isAvailable);
}

bool PanelItem::IsAdReady() { return InGamePowerupAdSaveData::IsAdAvailable(); }

void PanelItem::SetAdUnavailableImage() {
    // The image shows exactly when no ad is ready.
    if (adsUnavailableImage) adsUnavailableImage->SetActive(!IsAdReady());
}

void PanelItem::OpenPowerUpAd() {
    using Managers::AdManager;
    if (!ItemToProcess || !IsAdReady()) return;
    // The use is counted when the ad is requested, not when the reward arrives.
    InGamePowerupAdSaveData::SpendUse();
    PopupManager::Instance()->ClosePopup();
    Time::SetScale(0);
    // The power-up is handed out only by this callback, not by the lines after the call.
    AdManager::Instance()->ShowAdWithActionCallback(OwnedBy(this, [this] { RewardPowerup(); }), AdManager::Earn_Powerup,
                                                    AdManager::AdType::Rewarded);
    UI::Mediator::ShopDataMediator::CountPowerUp(*ItemToProcess, "RewardedCount", 1);
}

void PanelItem::RewardPowerup() {
    // One call adds the item once for each ad, whatever ItemCount says.
    GeneralInventory::AddItem(ItemToProcess);
    GeneralInventory::SaveInventoryState();
    // The bar may be absent; the item has been added and saved by then, so only the redraw is
    // skipped.
    if (const auto bar = PowerUpButtonManager::Instance()) bar->UpdatePowerupButtons();
}
