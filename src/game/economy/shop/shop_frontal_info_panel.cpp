/*
 * Turns the goods of a tile's offer into lines of text, once per panel. The first OpenInfo reads
 * the offer from the PanelItem through OfferContents, fills the fixed texts for diamonds, coins
 * and cards, and then instantiates templates under infoContainer for the rest. The offer has to be
 * on the PanelItem before that call, since a later change to it is not picked up.
 */
#include "game/economy/shop/shop_frontal_info_panel.h"

#include "engine/ui/text.h"
#include "game/economy/shop/offer_contents.h"
#include "game/economy/shop/panel_item.h"

using ItemType = Game::Inventory::Item::ItemType;

DEFINE_TYPE(ShopFrontalInfoPanel) {
    FIELD(panelItem).Required();
    FIELD(diamondText).Required();
    FIELD(coinText).Required();
    FIELD(cardText).Required();
    FIELD(extraInfoTemplate).Required();
    FIELD(longInfoTemplate).Required();
    FIELD(shortenedInfoTemplate).Required();
    FIELD(infoContainer).Required();
    FIELD(useShortenedText);
}

void ShopFrontalInfoPanel::OpenInfo() {
    // The exchange sets the flag and yields its old value, so a repeated call adds no second set
    // of lines.
    if (!std::exchange(_isInitialized, true)) InitializeInfos();
}

void ShopFrontalInfoPanel::InitializeInfos() {
    const OfferContents contents(*panelItem);
    const auto& item = panelItem->ItemToProcess;
    if (contents.goods == OfferContents::Goods::Item && item->type == ItemType::WeaponCard) {
        AddLongInfo(fmt::format("Lv.{} {}", item->weaponLevel, item->weaponName));
    }
    SetAmount(*diamondText, contents.diamonds, "Gems");
    SetAmount(*coinText, contents.coins, "Coins");
    cardText->text = contents.CardLine();
    cardText->Node()->SetActive(contents.chest != nullptr);
    if (contents.HasEpicChest()) AddExtraInfo(OfferContents::EpicChestLine);
    if (contents.goods == OfferContents::Goods::Bundle) AddExtrasOfBundle();
    AddPowerUpLines(contents);
    if (contents.heroNames.size() > 1) AddExtraInfo(contents.HeroLine());
    if (contents.heroNames.size() == 1) AddLongInfo(contents.HeroLine());
}

void ShopFrontalInfoPanel::SetAmount(Text& line, int32_t amount, std::string_view unit) {
    // A zero amount returns before the text is written. Otherwise 50 diamonds read "50x Gems", or
    // just "50" with useShortenedText.
    if (amount == 0) return line.Node()->SetSiblingIndex(-1);
    line.Node()->SetActive(true);
    line.text = useShortenedText ? std::to_string(amount) : fmt::format("{}x {}", amount, unit);
}

void ShopFrontalInfoPanel::AddExtrasOfBundle() {
    if (!panelItem->ItemBundleToProcess) return;
    for (const auto& line : panelItem->ItemBundleToProcess->BundleItems) {
        if (line.InventoryItem && line.InventoryItem->type == ItemType::Extras) {
            AddLongInfo(line.InventoryItem->description);
        }
    }
}

void ShopFrontalInfoPanel::AddPowerUpLines(const OfferContents& contents) {
    // One line stands for the whole set here, and it stays worded even with useShortenedText.
    if (contents.HoldsAllPowerUps()) return AddExtraInfo(contents.PowerUpLines().front());
    const std::vector<std::string> lines = contents.PowerUpLines();
    for (size_t kind = 0; kind < lines.size(); ++kind) {
        // The lines and contents.powerUps are matched by index, so both must keep the same order;
        // at() throws if powerUps is the shorter one.
        useShortenedText ? AddShortenedInfo(std::to_string(contents.powerUps.at(kind).second))
                         : AddLongInfo(lines[kind]);
    }
}

void ShopFrontalInfoPanel::AddLongInfo(const std::string& info) {
    const Ref<SceneNode> line = AddLine(longInfoTemplate, info);
    line->GetInChildren<Text>(Inactive::Include)->size = coinText->size;
    // With no coin or diamond text above it, the line moves to index 0, ahead of the lines already
    // in the container.
    if (coinText->text.empty() && diamondText->text.empty()) line->SetSiblingIndex(0);
}

Ref<SceneNode> ShopFrontalInfoPanel::AddLine(const Template& lineTemplate, const std::string& info) {
    const Ref<SceneNode> line = Instantiate(lineTemplate, infoContainer);
    line->GetInChildren<Text>(Inactive::Include)->text = info;
    return line;
}
