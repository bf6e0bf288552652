/*
 * Lists an offer's contents on the back of its tile and turns the tile with a single animator
 * flag. OpenInfo builds the list the first time, announces itself to ShopDataMediator, which turns
 * the previously opened tile to its front, and then shows its own back.
 */
#include "game/ui/shop/shop_info_panel.h"

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "game/economy/shop/offer_contents.h"
#include "game/economy/shop/panel_item.h"
#include "game/ui/shop/shop_data_mediator.h"

namespace {

void Show(Text& line, std::string text) {
    line.text = std::move(text);
    line.Node()->SetActive(true);
}

}  // namespace

DEFINE_TYPE(ShopInfoPanel) {
    FIELD(anim).Required();
    FIELD(panelItem).Required();
    FIELD(diamondLine).Required();
    FIELD(coinLine).Required();
    FIELD(cardLine).Required();
    FIELD(infoLineTemplate).Required();
    FIELD(infoContainer).Required();
    OPERATION(OpenInfo);
    OPERATION(FlipToFront);
}

void ShopInfoPanel::OpenInfo() {
    // The extra lines are instantiated, so a second run would list them twice.
    if (!std::exchange(_isInitialized, true)) InitializeInfos();
    // Has to come before FlipToBack: if this tile was also the last one opened, the mediator turns
    // it to its front, which would undo an earlier flip.
    UI::Mediator::ShopDataMediator::Instance()->OpenedInfoPanel(this);
    FlipToBack();
}

void ShopInfoPanel::FlipToFront() { anim->SetBool("isFront", true); }

void ShopInfoPanel::FlipToBack() { anim->SetBool("isFront", false); }

// Diamonds, coins and the chest have a line of their own in the tile, activated when there is
// something to show. Epic chest, heroes and power-ups get new lines in that order.
void ShopInfoPanel::InitializeInfos() {
    const OfferContents contents(*panelItem);
    if (contents.diamonds != 0) Show(*diamondLine, fmt::format("{0}x Diamonds", contents.diamonds));
    if (contents.coins != 0) Show(*coinLine, fmt::format("{0}x Coins", contents.coins));
    if (contents.chest) Show(*cardLine, contents.CardLine());
    if (contents.HasEpicChest()) AddExtraInfo(OfferContents::EpicChestLine);
    if (!contents.heroNames.empty()) AddExtraInfo(contents.HeroLine());
    AddPowerUpLines(contents);
}

void ShopInfoPanel::AddPowerUpLines(const OfferContents& contents) {
    for (const std::string& line : contents.PowerUpLines()) AddExtraInfo(line);
}

void ShopInfoPanel::AddExtraInfo(const std::string& info) {
    Instantiate(infoLineTemplate, infoContainer)->Get<Text>()->text = info;
}
