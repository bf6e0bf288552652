/*
 * Turns drops and money into a stack of cards and deals them one by one into a row. Initialize
 * clears the last run and sets the closed chest shaking; OpenChest stores the rewards and
 * schedules hinge, burst and cards, while CreateObjCards goes to the cards without a chest.
 * ShowNextCard then takes the top of _cardStack, or closes the popup when nothing is left. The
 * amounts in _coins and _diamonds outlast their cards, since OnDisable needs them to send the
 * money flying.
 */
#include "game/ui/loot/chest_controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_rect.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/extensions.h"
#include "game/economy/shop/move_collectable_curreny_manager.h"
#include "game/economy/unlocks/unlock_manager.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/loot/loot_card.h"
#include "game/ui/map/mini_map_click.h"

namespace UI::Loot {
namespace {

using Game::Inventory::Item;
using MainScreen::Popups::PopupManager;

constexpr float SmallestScale = 0.1f;
constexpr float CardStackScale = 0.5f;
constexpr float BigScale = 0.7f;
constexpr float StackHeight = -290;
constexpr float CardStackMarginGap = 25;
constexpr float RowHeight = 90;
constexpr float RowWidth = 1200;
constexpr float GapInRow = 10;
constexpr int32_t FirstSortOrder = 1001;

// From the moment at which a chest starts to open.
constexpr float HingeDelay = 0.7f;
constexpr float BurstDelay = 1.2f;
constexpr float CardsDelay = 3;
constexpr float CardsDelayWithoutChest = 0.5f;

// Both limits belong to the outer tiers: with 20 and 40, an amount of 20 is Tier1, 21 to 39 are
// Tier2, and 40 is Tier3.
Item::ItemGrade GradeOf(int32_t amount, int32_t mostOfTier1, int32_t leastOfTier3) {
    using enum Item::ItemGrade;
    return amount <= mostOfTier1 ? Tier1 : amount < leastOfTier3 ? Tier2 : Tier3;
}

}  // namespace

DEFINE_TYPE(ChestController) {
    FIELD(chestAnimator);
    FIELD(materials);
    FIELD(cardArea).Required();
    FIELD(cardPrefab).Required();
    FIELD(unlockButtonObject);
    FIELD(chestOpeningAudio);
    FIELD(cardOpeningAudio);
    FIELD(chestOpeningParticle);
    FIELD(hingeParticle1);
    FIELD(hingeParticle2);
    FIELD(confettiParticle).Required();
    FIELD(_cardIndex).RunTime();
    OPERATION(ShowNextCard);
}

void ChestController::OnDisable() {
    // The chest and its effects are optional fields, hence the null checks.
    if (chestAnimator) chestAnimator->SetBool("open", false);
    for (const auto& effect : {chestOpeningParticle, confettiParticle}) {
        if (effect) effect->Stop(), effect->Clear();
    }
    // Otherwise cards still waiting for their delay would be created after the popup has gone.
    CancelAllCalls();
    // A popup that is still active is ending with its scene.
    if (!Node()->IsActiveSelf()) SendCurrenciesFlying();
}

void ChestController::SendCurrenciesFlying() {
    const auto flights = MoveCollectableCurrenyManager::Instance();
    if (_diamonds > 0) flights->SpawnCollectableCurreny(CollectableType::Gem, _diamondCardPos, _diamonds);
    if (_coins > 0) flights->SpawnCollectableCurreny(CollectableType::Coin, _coinCardPos, _coins);
}

// Zeroes the money too, so it has to run before KeepRewards and not after it.
void ChestController::EmptyStack() {
    _cardStack.clear();
    _tweenerCoreList.clear();
    _cardIndex = _coins = _diamonds = 0;
}

void ChestController::Initialize(Item::ItemGrade chestGrade, bool locked) {
    Utilities::Extensions::DestroyAllChildren(cardArea);
    unlockButtonObject->SetActive(false);
    EmptyStack();
    Locked = locked;
    SetChestMaterials(chestGrade);
    // Drops calls left from an earlier run, and must precede CallEvery or it would cancel the new
    // shaking as well.
    CancelAllCalls();
    CallEvery(1, 3, &ChestController::ShakeChest);
}

void ChestController::SetChestMaterials(Item::ItemGrade chestGrade) {
    for (const auto& renderer : chestAnimator->Node()->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        // The grade is the index, so materials needs an entry for each grade in the order of the
        // enum; at() throws when one is lacking.
        renderer->SetMaterial(materials.at(static_cast<size_t>(chestGrade)));
    }
}

void ChestController::ShakeChest() {
    const Ref<SceneNode> chest = chestAnimator->Node()->Parent();
    Tween::Shake(LocalPositionOf(chest), Vec3::One * 0.1f, 0.4f);
    Tween::Shake(AnglesOf(chest), Vec3::One * 2, 1, 5);
}

void ChestController::OpenChest(ItemList drops, int32_t coins, int32_t diamonds) {
    unlockButtonObject->SetActive(true);
    CancelCall(&ChestController::ShakeChest);
    // Cancelling the call prevents further shakes; this ends one that is under way, so that the
    // chest does not open while shaking.
    Tween::CompleteAll(chestAnimator->Node()->Parent());
    KeepRewards(std::move(drops), coins, diamonds);
    chestAnimator->SetBool("open", true);
    CallAfter(HingeDelay, &ChestController::PlayHingeAnimation);
    CallAfter(BurstDelay, &ChestController::PlayChestOpeningFX);
    CallAfter(CardsDelay, &ChestController::CreateAndAnimateCards);
}

void ChestController::CreateObjCards(ItemList drops, int32_t coins, int32_t diamonds) {
    KeepRewards(std::move(drops), coins, diamonds);
    CallAfter(CardsDelayWithoutChest, &ChestController::CreateAndAnimateCards);
}

void ChestController::KeepRewards(ItemList drops, int32_t coins, int32_t diamonds) {
    _drops = std::move(drops);
    _coins = coins;
    _diamonds = diamonds;
    // Both flights of money start from the card area, wherever the cards themselves end up.
    _coinCardPos = _diamondCardPos = cardArea->Position();
}

void ChestController::PlayHingeAnimation() {
    hingeParticle1->Play();
    hingeParticle2->Play();
}

void ChestController::PlayChestOpeningFX() {
    chestOpeningParticle->Play();
    AudioManager::Instance()->PlayAudio(chestOpeningAudio);
}

void ChestController::CreateAndAnimateCards() {
    confettiParticle->Play();
    int32_t sortOrder = FirstSortOrder;
    while (!_drops.empty()) {
        // Holds its own share of the item, because erase_if removes the front entry along with its
        // equals.
        const std::shared_ptr<Item> drop = _drops.front();
        const auto equals = std::erase_if(_drops, [&](const auto& other) { return other->itemName == drop->itemName; });
        // The first drop is in its own count already, hence the minus 1: a drop of count 1 found
        // three times gives 1 + 3 - 1 = 3.
        AddDropCard(drop, drop->count + static_cast<int32_t>(equals) - 1, sortOrder++);
    }
    // Each money card steps the order before it takes it, so the first of them stands two above the last drop.
    if (_diamonds > 0) {
        AddCard("Diamonds", _diamonds, GradeOf(_diamonds, 20, 40), Item::ItemType::DiamondCard, ++sortOrder);
    }
    if (_coins > 0) AddCard("Coins", _coins, GradeOf(_coins, 3000, 10000), Item::ItemType::CoinCard, ++sortOrder);
}

void ChestController::AddDropCard(const std::shared_ptr<Item>& drop, int32_t count, int32_t sortOrder) {
    const Ref<LootCard> card = AddCard(drop->itemName, count, drop->grade, drop->type, sortOrder);
    card->SetItemIcon(drop->CardIcon());
    if (drop->type != Item::ItemType::WeaponCard) return;
    // A card for which no weapon is found is still shown, only without progress.
    if (const auto weapon = Game::Cards::UnlockManager::Instance()->GetWeaponItemFromCard(*drop)) {
        card->ShowWeaponProgress(*weapon, LootCard::Dealer::Chest);
    }
}

Ref<LootCard> ChestController::AddCard(const std::string& itemName, int32_t count, Item::ItemGrade grade,
                                       Item::ItemType type, int32_t sortOrder) {
    // Taken before the card joins the stack, so the first card has place 0.
    const int32_t place = Count(_cardStack);
    const Ref<SceneNode> node = Instantiate(cardPrefab, cardArea);
    const Ref<LootCard> card = _cardStack.emplace_back(node->Get<LootCard>());
    card->Show(itemName, count, grade, type);
    card->SetCanvasSortOrder(sortOrder);
    card->ArmoryWanted.Subscribe(this, &ChestController::TryToShowArmory);

    node->SetLocalScale(Vec3::One * SmallestScale);
    node->SetLocalPosition(Vec3::Zero);
    // Starts half turned about the vertical axis; Deal turns it back to zero.
    node->SetLocalEulerAngles({0, 180, 0});
    // Place 0 grows for 2.7 seconds and place 5 for 1.7. From place 10 on the lower limit of 0.7
    // holds, without which place 14 would get a negative time.
    const float growSeconds = std::max(2.7f - 0.2f * static_cast<float>(place), 0.7f);
    _tweenerCoreList.push_back(Tween::To(ScaleOf(node), Vec3::One * CardStackScale, growSeconds));
    // Each card lies 25 further left than the one before, so place 3 stands at -75.
    Tween::To(LocalPositionOf(node), {-CardStackMarginGap * static_cast<float>(place), StackHeight, 0}, 1);
    return card;
}

// The stack is also empty while the cards are still to come; the pending call tells that wait from
// the real end. A press during the wait therefore does nothing.
bool ChestController::IsFinished() const {
    return _cardStack.empty() && !IsCallPending(&ChestController::CreateAndAnimateCards);
}

void ChestController::ShowNextCard() {
    if (IsFinished()) {
        if (const auto map = MiniMapClick::Instance()) map->AddCooldown(0.5f);
        PopupManager::Instance()->ClosePopup();
        UIDataMediator::Instance()->InvokeDataChanged();
    } else if (!_cardStack.empty()) {
        // Growing and dealing both drive a card's scale, so the growth of the stack is finished
        // before the first deal. The exchange leaves the list empty, and later presses find
        // nothing to complete.
        for (const Tween& growth : std::exchange(_tweenerCoreList, {})) growth.Complete();
        // Deal counts this card as still on the stack, so the pop and the new index must come
        // after it.
        Deal(_cardStack.back());
        _cardStack.pop_back();
        ++_cardIndex;
    }
}

void ChestController::Deal(Ref<LootCard> card) {
    const Ref<SceneNode> node = card->Node();
    // The index rises as the stack shrinks, so the sum stays the same for the whole deal: with
    // five cards 0 + 5 - 1 = 4, then 1 + 4 - 1 = 4. The step is 1200 / 4 = 300 and the cards land
    // at -600, -300, 0, 300 and 600. A single card has no gaps; the minimum of 1 avoids a division
    // by zero and it lands at 0.
    const int32_t gaps = _cardIndex + Count(_cardStack) - 1;
    const float step = RowWidth / static_cast<float>(std::max(gaps, 1));
    const Vec3 place(step * (static_cast<float>(_cardIndex) - static_cast<float>(gaps) / 2), RowHeight, 0);
    // A long row shrinks its cards, so that none covers another.
    const float scale = std::min(BigScale, (step - GapInRow) / UiRect::Of(node)->Size().x);

    card->ApplyWeaponMat();
    Tween::To(AnglesOf(node), Vec3::Zero, 1).WithEase(Ease::OutBounce);
    Tween::To(LocalPositionOf(node), place, 1.1f);
    Tween::To(ScaleOf(node), Vec3::One * scale, 0.7f);
    // Delayed so that the card has begun to leave the stack before its order changes; cards dealt
    // later get a higher order.
    card->CallAfter(0.3f, [card, order = FirstSortOrder + _cardIndex] { card->SetCanvasSortOrder(order); });
    StartRoutine(PlayCardEffects(card));
}

// The waits add up: the sound comes after 0.1 seconds and the effects after 0.6, while the card is
// still moving to its place.
Routine ChestController::PlayCardEffects(Ref<LootCard> card) {
    co_await RealSeconds(0.1f);
    AudioManager::Instance()->PlayAudio(cardOpeningAudio, AudioManager::PlayMode::Single, 0.7f);
    co_await RealSeconds(0.5f);
    if (card->CardItemType == Item::ItemType::DiamondCard) card->ShowDiamondParticle();
    if (card->CardItemType == Item::ItemType::CoinCard) card->ShowCoinParticle();
    if (card->OffersUpgrade()) card->ShowWeaponUpgradeAnimation();
}

// While cards remain or are still to come, a press on a card counts as one for the next card. The
// armory opens only after the whole stack is dealt.
void ChestController::TryToShowArmory(const std::string& weaponCardName) {
    if (!IsFinished()) return ShowNextCard();
    PopupManager::Instance()->ClosePopup();
    UIManager::Instance()->OnClickArmoryButton(weaponCardName);
}

}  // namespace UI::Loot
