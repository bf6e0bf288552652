/*
 * Shows an offer's weapon statistics and description, and sets its button, picture and price in
 * motion.
 */
#include "game/ui/armory/showcase/offer_stat_panel.h"

#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace {

constexpr Color ButtonHighlight{0, 1, 1};
constexpr Color PriceHighlight = Color::Bytes(255, 204, 0);
constexpr float BlendSeconds = 2.5f;
constexpr Vec2 Dip{0, -10};
constexpr float DipSeconds = 2;

}  // namespace

DEFINE_TYPE(OfferStatPanel) {
    FIELD(statBars);
    FIELD(sliderArea);
    FIELD(description);
    FIELD(buyImage);
    FIELD(weaponImage);
    FIELD(priceText);
    OPERATION(StartAnim);
}

void OfferStatPanel::SetStatSliders(const std::string& secondaryDescription, bool descriptionOn) {
    // The slider area decides whether the bars are filled; where there is one, offerWeaponStat
    // must be set first.
    if (sliderArea) statBars.Show(*offerWeaponStat, weaponType);
    // Without a description the text keeps its former content and state.
    if (!descriptionOn) return;
    description->SetEnabled(true);
    description->SetText(secondaryDescription);
}

void OfferStatPanel::StatPanelSetActive() {
    if (sliderArea) sliderArea->SetActive(true);
}

void OfferStatPanel::StartAnim() {
    // All three tweens swing back and forth, the picture on a shorter beat of 2 seconds against
    // 2.5 for the colours.
    Tween::To(ColorOf(buyImage), ButtonHighlight, BlendSeconds).YoYo();
    Tween::By(AnchoredPositionOf(weaponImage), Dip, DipSeconds).YoYo();
    Tween::To(ColorOf(priceText), PriceHighlight, BlendSeconds).YoYo();
}
