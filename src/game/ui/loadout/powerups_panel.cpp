/*
 * Lists the power-ups as cards, shows the details of one and sells more of it. PullData sorts the
 * entries and builds a card for each, and GetPowerupStats records the entry on show together with
 * its shop offer, if it has one. Buying uses that stored offer, then refreshes the cards in place,
 * which relies on the cards and the entries having the same order.
 */
#include "game/ui/loadout/powerups_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/extensions.h"
#include "game/economy/shop/panel_item.h"
#include "game/economy/shop/shop_data_mediator_manager.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/armory/armory_ui.h"
#include "game/ui/armory/cards/selectable_cards.h"
#include "game/ui/framework/ui_data_mediator.h"

namespace UI::MainScreen::Armory {

namespace {

using Managers::ShopDataMediatorManager;

constexpr int32_t PowerupCategory = 1;
constexpr int32_t PowerupsPerPurchase = 5;

std::vector<InventoryTuple> PowerupsByGrade() {
    auto entries = UIDataMediator::Instance()->GetPowerupData();
    // A stable sort keeps power-ups of equal grade in the order in which the mediator gave them.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.InventoryItem->grade < b.InventoryItem->grade; });
    return entries;
}

bool IsOnSale(const std::string& itemName) {
    const auto* category = ShopDataMediatorManager::Instance()->CatIdToShopData(PowerupCategory);
    // A missing category means not on sale. Offer names are compared with the item's name in upper
    // case, so an offer must be named "MEDIC KIT" to match "Medic Kit".
    return category && std::any_of(category->CategoryItems.begin(), category->CategoryItems.end(),
                                   [&](const auto& offer) { return offer.name == ToUpper(itemName); });
}

}  // namespace

DEFINE_TYPE(PowerupsPanel) {
    FIELD(powerupCardTemplate).Required();
    FIELD(availablePowerups).Required();
    FIELD(itemnameText).Required();
    FIELD(itemCountText).Required();
    FIELD(itemDescriptionText).Required();
    FIELD(BuyCostText).Required();
    FIELD(powerupText).Required();
    FIELD(itemImage).Required();
    FIELD(powerupBuyImage).Required();
    FIELD(currencyImage).Required();
    FIELD(panelItem).Required();
    OPERATION(OnBuyPowerupButtonClick);
    OPERATION(SendScreenViewEvent);
    OPERATION(SendPanelAnalyzeData);
}

void PowerupsPanel::OnEnable() { PullData(); }

void PowerupsPanel::OnDisable() {
    if (availablePowerups) Utilities::Extensions::DestroyAllChildren(availablePowerups);
}

void PowerupsPanel::PullData() {
    _data = PowerupsByGrade();
    ListPowerups();
}

void PowerupsPanel::ListPowerups() {
    Utilities::Extensions::DestroyAllChildren(availablePowerups);
    // The old cards have just been destroyed, so their references must go before new ones are
    // added.
    powerupAreas.clear();
    for (const InventoryTuple& entry : _data) {
        const auto card = Instantiate(powerupCardTemplate, availablePowerups)->Get<ArmoryPowerup>();
        card->Show(entry);
        // The list is still empty for the first card only, which marks that one as selected and
        // agrees with the details shown below.
        card->SetSelected(powerupAreas.empty());
        card->ClickCallback = OwnedBy(this, std::bind_front(&PowerupsPanel::GetPowerupStats, this));
        powerupAreas.push_back(card);
    }
    // At least one power-up is needed, since at() throws on an empty list.
    GetPowerupStats(_data.at(0));
}

void PowerupsPanel::GetPowerupStats(const InventoryTuple& powerupTuple) {
    // Keeps a copy, so the entry on show outlives a later replacement of _data.
    CurrentPowerupData = powerupTuple;
    const auto& item = *powerupTuple.InventoryItem;
    itemImage->picture = powerupBuyImage->picture = item.Icon();
    itemnameText->SetText(item.itemName);
    powerupText->SetText(item.itemName);
    itemDescriptionText->SetText(item.description);
    itemCountText->SetText(fmt::format("x{}", powerupTuple.ItemCount));

    // Two conditions must hold: the item's name is on sale in the power-up category, and some
    // offer links to the item. The offer itself may come from any category.
    shopItem = IsOnSale(item.itemName) ? GetPowerupShopItem(item.itemName) : std::nullopt;
    panelItem->Node()->SetActive(shopItem.has_value());
    // The price and currency keep their old values here, out of sight because the purchase panel
    // is inactive.
    if (!shopItem) return;
    BuyCostText->SetText(FormatNumber(shopItem->price));
    currencyImage->picture = shopItem->currency->SymbolIcon;
}

// Matches by the linked item's name, not the offer's own, and returns a copy of the first match in
// category order.
std::optional<PowerupsPanel::ShopItem> PowerupsPanel::GetPowerupShopItem(const std::string& name) {
    for (const auto& category : ShopDataMediatorManager::Instance()->shopDatas) {
        for (const ShopItem& offer : category.CategoryItems) {
            if (offer.linkedItem && offer.linkedItem->itemName == name) return offer;
        }
    }
    return std::nullopt;
}

void PowerupsPanel::OnBuyPowerupButtonClick() {
    BuyMorePowerups();
    ArmoryUI::ReturnHere(ArmoryUI::PowerupsTab);
}

void PowerupsPanel::BuyMorePowerups() {
    // The offer was settled when the details were last shown; without one, nothing is bought or
    // refreshed.
    if (!shopItem) return;
    panelItem->SetOffer(*shopItem);
    // The offer and the count are both set before the buying process starts.
    panelItem->ItemCount = PowerupsPerPurchase;
    panelItem->StartBuyingProcess();

    // Reads the counts again and updates the existing cards, so the selected mark stays where it
    // is. There must be no more entries than cards, or at() throws.
    _data = PowerupsByGrade();
    for (size_t index = 0; const InventoryTuple& entry : _data) {
        powerupAreas.at(index++)->Show(entry);
        // Finds the same item in the new data, so that the count and the offer on show are
        // refreshed too.
        if (entry.InventoryItem == CurrentPowerupData.InventoryItem) GetPowerupStats(entry);
    }
}

// Needs a power-up on show, because the screen's name is made from its grade and asset name.
void PowerupsPanel::SendScreenViewEvent() {
    const auto& item = *CurrentPowerupData.InventoryItem;
    Managers::EventManager::Instance()->InvokeScreenView(
        fmt::format("armory_powerups_t{0}_{1}", NameOf(item.grade), ToLower(Without(item.AssetName(), " -"))));
}

void PowerupsPanel::SendPanelAnalyzeData() {
    Managers::StatisticsManager::Instance()->ChangeDeltaInteger("armory_powerups", 1);
}

}  // namespace UI::MainScreen::Armory
