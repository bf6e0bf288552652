/*
 * Fills in one reward card and plays its effects. Show sets name, count, grade and kind, and each
 * of those setters stores its value in a public field as well as updating the visuals. For a
 * weapon, ShowWeaponProgress then adds the slider, the next step and the armory button. The dealer
 * turns the card, and OnLateFrame follows that turn by choosing which face is visible. A wish to
 * see the armory is passed to the dealer through ArmoryWanted.
 */
#include "game/ui/loot/loot_card.h"

#include "engine/animation/tween.h"
#include "engine/render/material.h"
#include "engine/render/picture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/unlocks/unlock_manager.h"
#include "game/ui/loot/chest_card_mat_animator.h"

namespace UI::Loot {
namespace {

using Game::Cards::UnlockManager;
using Kind = Game::Inventory::Item::ItemType;

// A card turning from 180 to 0 degrees changes to its front at 102, a little before it stands
// edge-on at 90.
constexpr float BackShowsBeyondDegrees = 102;
// The position in this list is the index into typeSprites, so both must keep the same order:
// WeaponCard takes sprite 3.
constexpr std::array KindsWithTypeIcon{Kind::CoinCard,   Kind::HealthCard, Kind::Chest,
                                       Kind::WeaponCard, Kind::HeroCard,   Kind::DiamondCard};
// Indexed by the grade's numeric value; at() throws for an index above 2.
const std::array<Color, 3> _rarityColor{
    {{0.145f, 0.369f, 0.71f, 1}, {0.416f, 0.161f, 0.478f, 1}, {0.455f, 0.396f, 0, 1}}};

constexpr float ShakeSeconds = 3;
constexpr float SecondsBetweenShakes = 4;
constexpr float ShakeStrength = 0.035f;
constexpr int32_t ShakeVibrato = 3;
constexpr float ShakeRandomness = 5;

/// What a weapon card says in place of its count; empty while it only counts.
std::string NextStep(const UnlockManager::WeaponState& state, bool hasEnough, bool isFromChest) {
    // The order of the tests matters. A locked weapon from a chest says "Unlock" even with too few
    // cards, while from a loot box it then shows only the count. A weapon unlocked but not bought
    // says "BuyItNow" whatever the count.
    if (!state.IsUnlocked() && isFromChest) return "Unlock";
    if (state.IsUnlocked() && !state.IsBought()) return "BuyItNow";
    if (!hasEnough) return "";
    return state.IsBought() ? "Upgrade" : "Unlock";
}

// Switching off first makes an effect that starts on activation play again, even if it was already
// active.
void Replay(Ref<SceneNode> effect) {
    effect->SetActive(false);
    effect->SetActive(true);
}

}  // namespace

DEFINE_TYPE(LootCard) {
    FIELD(frontCanvas).Required();
    FIELD(backCanvas).Required();
    FIELD(typeImages);
    FIELD(typeSprites);
    FIELD(itemImage).Required();
    FIELD(itemName).Required();
    FIELD(itemCount).Required();
    FIELD(rarityNameImage).Required();
    FIELD(rarityFrontBG).Required();
    FIELD(rarityBackBG).Required();
    FIELD(rarityNameSprites);
    FIELD(rarityFrontSprites);
    FIELD(rarityBackSprites);
    FIELD(rarityPlates);
    FIELD(coinSprite);
    FIELD(livesSprite);
    FIELD(diamondSprite);
    FIELD(coinsDoubleImage).Required();
    FIELD(coinsDoubleBackground);
    FIELD(weaponUpgradeSlider).Required();
    FIELD(weaponUpgradeText).Required();
    FIELD(weaponUpgradeArrow).Required();
    FIELD(armoryButton).Required();
    FIELD(weaponCardMat).Required();
    FIELD(weaponMatImages);
    FIELD(coinParticle).Required();
    FIELD(diamondParticle).Required();
    FIELD(CardItemType).RunTime();
    FIELD(Rarity).RunTime();
    FIELD(ItemCount).RunTime();
    FIELD(ItemName).RunTime();
    OPERATION(FindAndOpenArmory);
}

void LootCard::OnLateFrame() {
    const bool showsBack = Node()->EulerAngles().y > BackShowsBeyondDegrees;
    backCanvas->Node()->SetActive(showsBack);
    frontCanvas->Node()->SetActive(!showsBack);
}

void LootCard::Show(const std::string& name, int32_t count, Item::ItemGrade grade, Item::ItemType kind) {
    SetItemName(name);
    SetItemCount(count);
    SetRarity(grade);
    SetCardItemType(kind);
}

void LootCard::SetCardItemType(Item::ItemType kind) {
    CardItemType = kind;
    // A kind that is not in the list keeps the type icons the card already has.
    for (size_t index = 0; index < KindsWithTypeIcon.size(); ++index) {
        if (KindsWithTypeIcon[index] == kind) SetTypeIcons(index);
    }
    // Other kinds get no picture here, so their dealer must call SetItemIcon.
    if (kind == Kind::CoinCard) SetItemIcon(coinSprite);
    if (kind == Kind::HealthCard) SetItemIcon(livesSprite);
    if (kind == Kind::DiamondCard) SetItemIcon(diamondSprite);
}

void LootCard::SetTypeIcons(size_t index) {
    for (const Ref<Image> image : typeImages) image->picture = typeSprites.at(index);
}

void LootCard::SetRarity(Item::ItemGrade grade) {
    Rarity = grade;
    // NoTier is stored but leaves sprites and colours as they are.
    if (grade != Item::ItemGrade::NoTier) SetRarityVisuals(static_cast<size_t>(grade));
}

// The three sprite lists need an entry for each grade in use, since at() throws beyond their end.
void LootCard::SetRarityVisuals(size_t index) {
    rarityNameImage->picture = rarityNameSprites.at(index);
    rarityFrontBG->picture = rarityFrontSprites.at(index);
    rarityBackBG->picture = rarityBackSprites.at(index);
    SetRaritycolors(index);
}

void LootCard::SetRaritycolors(size_t index) {
    const Color color = _rarityColor.at(index);
    for (const Ref<Image> image : typeImages) image->color = color;
    for (const Ref<Image> plate : rarityPlates) plate->color = color;
    itemName->color = itemCount->color = color;
}

void LootCard::SetItemCount(int32_t count) {
    ItemCount = count;
    itemCount->SetText(fmt::format("x{}", count));
}

void LootCard::SetItemName(const std::string& name) {
    ItemName = name;
    itemName->SetText(name);
}

void LootCard::SetItemIcon(std::shared_ptr<Picture> picture) { itemImage->picture = std::move(picture); }

// Both faces share one order, so turning the card does not change what it covers.
void LootCard::SetCanvasSortOrder(int32_t order) { frontCanvas->sortOrder = backCanvas->sortOrder = order; }

void LootCard::ShowWeaponProgress(const UnlockManager::WeaponItem& weapon, Dealer dealer) {
    UnlockManager& unlocks = *UnlockManager::Instance();
    const auto state = unlocks.GetWeaponUnlockUpgradeState(weapon);
    const int32_t have = unlocks.GetWeaponCardCount(weapon);
    // Until the weapon is unlocked the goal is the unlock cost, and after that the cost of the
    // next upgrade.
    const int32_t need =
        state->IsUnlocked() ? unlocks.GetWeaponUpgradeCardCount(weapon) : unlocks.GetWeaponUnlockCardCost(weapon);
    const bool hasEnough = have >= need;
    const bool isFromChest = dealer == Dealer::Chest;
    const std::string step = NextStep(*state, hasEnough, isFromChest);

    weaponCard = weapon.usedCard;
    // A loot box card keeps the picture its dealer gave it.
    if (isFromChest) SetItemIcon(weapon.weaponSprite);
    armoryButton->Node()->SetActive(true);
    weaponUpgradeSlider->Node()->SetActive(true);
    // Holding 3 of 10 gives 0.3, and 12 of 10 stops at 1. A need of 0 counts as enough, so the
    // division is not reached with it.
    weaponUpgradeSlider->SetValue(hasEnough ? 1 : static_cast<float>(have) / static_cast<float>(need));
    weaponUpgradeText->SetText(step.empty() ? fmt::format("{}/{}", have, need) : step);
    // From a chest the arrow appears only for a weapon that can be upgraded now. From a loot box
    // enough cards suffice, so it can also stand beside "Unlock" or "BuyItNow".
    weaponUpgradeArrow->SetActive(hasEnough && (!isFromChest || (state->IsUnlocked() && state->IsBought())));
}

// Reads the label back, so ShowWeaponProgress must have run, and the word here must stay the same
// as in NextStep.
bool LootCard::OffersUpgrade() const { return weaponUpgradeText->text == "Upgrade"; }

void LootCard::ShowCoinsDoubled() {
    coinsDoubleImage->SetActive(true);
    if (coinsDoubleBackground) coinsDoubleBackground->SetActive(true);
}

void LootCard::FindAndOpenArmory() {
    // Within this class only ShowWeaponProgress sets weaponCard, so a tap on a card without it
    // raises nothing.
    if (weaponCard) ArmoryWanted.Raise(weaponCard->itemName);
}

void LootCard::ApplyWeaponMat() {
    for (const Ref<Image> image : weaponMatImages) {
        // Each image gets its own copy, so a property changed on one does not show on the others
        // or in weaponCardMat.
        image->material = ShallowCopy(*weaponCardMat);
        Get<ChestCardMatAnimator>()->StartAnim(image);
    }
}

// Repeats until it is stopped from outside. The wait counts from the start of a shake: 3 seconds
// of shaking within 4 leave about one second of rest, so shakes do not overlap.
Routine LootCard::weaponCardShake() {
    while (true) {
        Tween::Shake(ScaleOf(Node()), Vec3::One * ShakeStrength, ShakeSeconds, ShakeVibrato, ShakeRandomness);
        co_await Seconds(SecondsBetweenShakes);
        co_await NextFrame();
    }
}

void LootCard::ShowCoinParticle() { Replay(coinParticle); }

void LootCard::ShowDiamondParticle() { Replay(diamondParticle); }

}  // namespace UI::Loot
