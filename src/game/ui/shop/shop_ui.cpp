/*
 * Shows one shop category at a time: its panels and offers are built under panelArea, and its tab
 * is switched on. Tabs work with positions in the catalogue, the rest with category ids, and
 * CatOrderToId and CatIdToOrder translate between them. Opening a category stores its id in
 * currentCatid before PullData runs, because the build, the tab and the statistics all read it
 * from there.
 */
#include "game/ui/shop/shop_ui.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "game/battle/player/heroes/hero.h"
#include "game/core/extensions.h"
#include "game/economy/shop/panel_item.h"
#include "game/economy/shop/shop_data_mediator_manager.h"
#include "game/economy/unlocks/unlock_manager.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/armory/showcase/offer_stat_panel.h"
#include "game/ui/armory/showcase/weapon_unlock_screen.h"
#include "game/ui/loot/chest_controller.h"
#include "game/ui/shop/shop_panel.h"

namespace UI::MainScreen::Shop {
namespace {

using Assets::Scripts::UI::MainScreen::Shop::ShopItem;
using Assets::Scripts::UI::MainScreen::Shop::ShopPanel;
using Game::Cards::UnlockManager;
using Managers::EventManager;
using Managers::ShopDataMediatorManager;

// The level is used directly as an index, so level 0 takes the first entry, and at() throws for a
// level without stats. The offer must have a weapon, which PullData checks.
void ShowWeaponStats(OfferStatPanel& stats, const ShopItem& offer) {
    stats.offerWeaponStat = offer.weaponItem->weaponStats.at(static_cast<size_t>(offer.weaponLevel));
    stats.weaponType = offer.weaponItem->type;
    stats.SetStatSliders(offer.offerTitle, !offer.offerTitle.empty());
    stats.StatPanelSetActive();
}

bool OwnsHero(const PanelItem& tile) {
    if (!tile.HeroToProcess) return false;
    // Any state other than Locked counts as owned.
    if (UnlockManager::Instance()->GetHeroLockState(*tile.HeroToProcess) == UnlockManager::LockState::Locked)
        return false;
    Log::Info("Shop Hero name: {}", tile.HeroToProcess->name);
    return true;
}

bool OwnsWeapon(const PanelItem& tile) {
    if (!tile.isSingleWeapon) return false;
    const auto state = UnlockManager::Instance()->GetWeaponUnlockUpgradeState(*tile.weaponItem);
    // A weapon owned at level 2 covers offers of level 1 and 2, but an offer of level 3 can still
    // be bought.
    return state->IsBought() && static_cast<int32_t>(state->UpgradeLevel) >= static_cast<int32_t>(tile.weaponLevel);
}

}  // namespace

DEFINE_TYPE(ShopUI) {
    FIELD(toggleArea).Required();
    FIELD(panelArea).Required();
    FIELD(_scrollbar).Required();
    FIELD(chestController).Required();
    FIELD(currentCatid);
    OPERATION(OpenOrder);
}

void ShopUI::PullData() {
    const auto* category = ShopDataMediatorManager::Instance()->CatIdToShopData(currentCatid);
    // An unknown id leaves the offers on screen untouched.
    if (!category) return;
    EventManager::Instance()->InvokeScreenView("shop_" + category->shopDataName);
    Utilities::Extensions::DestroyAllChildren(panelArea);

    // One iterator runs through all panels, so each panel goes on where the last one stopped. With
    // capacities of 2 and 3 and 4 offers, the first panel takes two and the second takes two,
    // leaving its third spot unfilled. Offers beyond the total capacity are not shown.
    auto offer = category->CategoryItems.begin();
    for (const auto& layout : category->CategoryPanels) {
        const Ref<SceneNode> panel = Instantiate(layout->panelTemplate, panelArea);
        // The search includes inactive nodes, since the stat panel may stay hidden until a weapon
        // offer activates it. There is one for the whole panel, so with several weapon offers the
        // last one's stats remain.
        const auto stats = panel->GetInChildren<OfferStatPanel>(Inactive::Include);
        for (int32_t index = 0; index < layout->itemCapacity && offer != category->CategoryItems.end();
             ++index, ++offer) {
            const auto& spot = panel->Get<ShopPanel>()->itemSpotsOfPanel.at(static_cast<size_t>(index));
            // Show passes the offer to the tile, so it has to come before PrepareTile, which reads
            // the hero and the weapon from that tile.
            spot.Show(*offer);
            spot.panelItem->Node()->SetName(fmt::format("Offer{}", offer->id));
            if (stats && offer->weaponItem) ShowWeaponStats(*stats, *offer);
            PrepareTile(*spot.panelItem);
        }
    }
    SetCurrentToggle();
    StartRoutine(ResetScrollbar());
}

void ShopUI::PrepareTile(PanelItem& tile) const {
    tile.CatId = currentCatid;
    tile.chestController = chestController;
    tile.weaponUnlockScreen = Armory::WeaponUnlockScreen::Instance();
    // Ownership is marked before InitPanelInfo runs, so the tile already knows it at that point.
    if (OwnsHero(tile) || OwnsWeapon(tile)) tile.IsBought();
    tile.InitPanelInfo();
}

void ShopUI::OpenCategory(int32_t catid) {
    Log::Info("OpenCategory: {}", catid);
    // Asking for the current category builds nothing. OpenRefreshCategory and UpdateCategory are
    // the ways to rebuild it.
    if (catid != currentCatid) OpenRefreshCategory(catid);
}

void ShopUI::OpenRefreshCategory(int32_t catid) {
    // An unknown id is turned away before it is stored, so currentCatid keeps its previous value.
    if (CatIdToOrder(catid) < 0) return;
    currentCatid = catid;
    PullData();
}

void ShopUI::OpenOrder(int32_t order) {
    OpenCategory(CatOrderToId(order));
    // Comes after the switch because it reads currentCatid. It also counts a tap on the tab that
    // is already open.
    SendShopAnalyzeData();
}

void ShopUI::UpdateCategory() {
    Log::Info("<color=red>UpdateCategory </color>");
    PullData();
}

int32_t ShopUI::CatOrderToId(int32_t catOrder) {
    // A negative order becomes a huge index in the cast, so at() rejects it like one past the end.
    return ShopDataMediatorManager::Instance()->shopDatas.at(static_cast<size_t>(catOrder)).CategoryId;
}

int32_t ShopUI::CatIdToOrder(int32_t catId) {
    const int32_t order = Utilities::Extensions::FindIndex(ShopDataMediatorManager::Instance()->shopDatas,
                                                           [&](const auto& data) { return data.CategoryId == catId; });
    if (order < 0) Log::Error("Cat Id doenst exist !");
    return order;
}

std::string ShopUI::ShopTextEnligner(const std::string& inputText) {
    if (!Contains(inputText, "Infinite")) return inputText;
    for (const std::string ending : {"3 Hours", "6 Hours", "12 Hours", "2 Days"}) {
        // Everything before the ending is replaced: "Infinite Energy 3 Hours" becomes "Infinite
        // Energy" with "3 Hours" below it. A name with any other length of time comes back
        // unchanged.
        if (inputText.ends_with(ending)) return "Infinite Energy\n" + ending;
    }
    return inputText;
}

void ShopUI::SetCurrentToggle() {
    const int32_t order = CatIdToOrder(currentCatid);
    // Tabs are expected in catalogue order, and a category beyond the last tab switches none on.
    // The change is silent so that the tab does not call back into OpenOrder.
    if (order < toggleArea->ChildCount()) toggleArea->Child(order)->Get<Toggle>()->SetOnSilently(true);
}

void ShopUI::SendShopAnalyzeData() const {
    // value() throws when the id has no name. A category named "Chests" counts under "ShopChests"
    // and is sent as "shop_chests".
    const std::string name = ShopDataMediatorManager::Instance()->CatIdToShopName(currentCatid).value();
    Managers::StatisticsManager::Instance()->ChangeDeltaInteger("Shop" + name, 1);
    EventManager::Instance()->InvokeShopDirections("shop_" + ToLower(name));
}

Routine ShopUI::ResetScrollbar() {
    // Waits for the end of the frame, so the position is set after the rest of that frame's work
    // on the new panels.
    co_await EndOfFrame();
    _scrollbar->SetValue(0);
}

}  // namespace UI::MainScreen::Shop
