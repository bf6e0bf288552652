/*
 * Plays the opening of a loot box and deals its rewards as a centred row of cards. OpenLootbox
 * stores the rewards and schedules CreateAndAnimateCards, which creates the coin card, then lives,
 * then drops, and hands each to Deal. A landing card enables the ad button and starts the fade-in
 * of the remaining controls. A watched ad sends the stored rewards through OpenLootbox again with
 * a multiplier of 2. SkipAnimations deals at once instead of waiting for the timer.
 */
#include "game/ui/loot/lootbox_controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphic.h"
#include "game/battle/player/camera/camera_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/extensions.h"
#include "game/core/game_manager.h"
#include "game/core/settings/run_time_data.h"
#include "game/economy/ads/ad_manager.h"
#include "game/economy/unlocks/unlock_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "game/ui/loot/loot_card.h"

namespace UI::Loot {
namespace {

using Game::Inventory::Item;
using Managers::AdManager;
using Managers::GameManager;

constexpr float SoundDelay = 1.4f, SoundVolume = 0.8f;
// The first two are the waits before the cards are dealt, with and without the box animation. The
// third is how far a skip advances the animator, well past the 3 seconds of the normal wait.
constexpr float OpeningSeconds = 3, UnanimatedSeconds = 1, SkippedSeconds = 10;
constexpr float FadeDelay = 3, FadeSeconds = 3;

// Only the row is capped; _drops keeps its full list.
constexpr int32_t MostCards = 6;
constexpr int32_t CardSortOrder = 1005;
constexpr float CardSpacing = 335, _bigScale = 0.7f;
constexpr float FullRowSpacing = 300, _sixCardScale = 0.6f;
constexpr float _smallestScale = 0.1f;
constexpr float BoxHeight = -100, RowHeight = 100;
constexpr float RiseSeconds = 0.15f, SlideSeconds = 0.35f, TurnSeconds = 1.7f, GrowSeconds = 0.7f;
constexpr float StaggerSeconds = 0.25f, QuickTurnSeconds = 0.1f;

// Both limits belong to the outer tiers: 3000 is Tier1, 3001 to 9999 is Tier2, and 10000 is Tier3.
Item::ItemGrade GradeOfCoins(int32_t coins) {
    constexpr int32_t MostOfTier1 = 3000, LeastOfTier3 = 10000;
    if (coins <= MostOfTier1) return Item::ItemGrade::Tier1;
    return coins < LeastOfTier3 ? Item::ItemGrade::Tier2 : Item::ItemGrade::Tier3;
}

}  // namespace

DEFINE_TYPE(LootboxController) {
    FIELD(boxOpenAnimator).Required();
    FIELD(cardArea).Required();
    FIELD(cardPrefab).Required();
    FIELD(lootboxOpeningSound);
    FIELD(lootboxRendererCamera).Required();
    FIELD(lootBoxModel).Required();
    FIELD(singleLootBoxMaterial).Required();
    FIELD(homeButton).Required();
    FIELD(watch2xAd).Required();
    FIELD(nextButton).Required();
    FIELD(homeImage).Required();
    FIELD(outlineImage).Required();
    FIELD(cameraBackground);
    FIELD(_cardCount).RunTime();
    FIELD(_coinCount).RunTime();
    FIELD(CardAnimationsCompleted).RunTime();
    OPERATION(WatchAdLoot);
}

// WaitToShowArmory can turn requests away while IsLoading is set, so it is cleared once this scene
// has started.
void LootboxController::OnStart() { RunTimeDataManager::RTDInstance().IsLoading = false; }

void LootboxController::OnEnable() { lootboxRendererCamera->SetEnabled(true); }

void LootboxController::OnDisable() {
    if (lootboxRendererCamera) lootboxRendererCamera->SetEnabled(false);
}

void LootboxController::OpenLootbox(Drops drops, int32_t coins, int32_t lives, int32_t multiplier,
                                    bool animateLootbox) {
    _drops = std::move(drops);
    _coinCount = coins;
    _livesCount = lives;
    _multiplier = multiplier;
    // Coins take one card even at zero, and lives take one only if there are some. Lives and three
    // drops make 1 + 1 + 3 = 5; with seven drops the sum is 9 and is cut to 6.
    _cardCount = std::min(1 + (lives > 0 ? 1 : 0) + Count(_drops), MostCards);
    if (IsDoubled()) {
        // With the button hidden, a doubled run does not offer a second doubling.
        watch2xAd->Node()->SetActive(false);
        // Adds the plain amount, not the multiplied one: for 500 coins the card reads 1000 and
        // this adds 500. The first run adds no coins here.
        UIDataMediator::Instance()->AddCoins(coins);
        // The way home does not save.
        GameManager::Instance()->SaveGameData();
    }
    Node()->SetActive(true);
    CameraManager::Instance()->ChangeCameraBackground(CameraClearMode::SolidColor, cameraBackground);
    CallAfter(SoundDelay, &LootboxController::PlayLootboxOpeningFX);
    SetSingleLootBoxMaterial();
    if (animateLootbox) boxOpenAnimator->SetTrigger("OpenBox");
    CallAfter(animateLootbox ? OpeningSeconds : UnanimatedSeconds, &LootboxController::CreateAndAnimateCards);
}

void LootboxController::PlayLootboxOpeningFX() {
    AudioManager::Instance()->PlayAudio(lootboxOpeningSound, AudioManager::PlayMode::Single, SoundVolume);
}

void LootboxController::SetSingleLootBoxMaterial() {
    // Inactive parts are included, so one that is switched on later has the material too. The
    // assignment replaces a renderer's whole material list.
    for (const auto renderer : lootBoxModel->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        renderer->materials = {singleLootBoxMaterial};
    }
}

void LootboxController::CreateAndAnimateCards() {
    // The cards may be dealt more than once, so the tweens of the last deal are killed before the
    // nodes they move are destroyed. The exchange leaves flights empty for the new ones.
    for (const Tween& flight : std::exchange(flights, {})) flight.Kill();
    row.clear();
    Utilities::Extensions::DestroyAllChildren(cardArea);
    // The coin card must come first, because Deal treats place 0 differently in a doubled run.
    CreateCoinCard();
    if (_livesCount > 0) CreateCard()->Show("Energy", _livesCount, Item::ItemGrade::Tier1, Item::ItemType::HealthCard);
    for (const auto& drop : _drops) {
        // Coins and lives already hold their places, so the cap cuts drops from the end of the
        // list.
        if (Count(row) < _cardCount) CreateItemCard(drop);
    }
    for (int32_t place = 0; const Ref<SceneNode> card : row) Deal(card, place++);
}

Ref<LootCard> LootboxController::CreateCard() {
    // Order of creation is order in the row, and the index becomes the card's place in Deal.
    row.push_back(Instantiate(cardPrefab, cardArea));
    const auto card = row.back()->Get<LootCard>();
    card->ArmoryWanted.Subscribe(this, &LootboxController::WaitToShowArmory);
    card->SetCanvasSortOrder(CardSortOrder);
    return card;
}

void LootboxController::CreateCoinCard() {
    const Ref<LootCard> card = CreateCard();
    // The grade is judged by the amount before multiplication, so the multiplier cannot raise it.
    card->Show("Coins", _coinCount * _multiplier, IsDoubled() ? Item::ItemGrade::Tier1 : GradeOfCoins(_coinCount),
               Item::ItemType::CoinCard);
    card->ShowCoinsDoubled();
}

void LootboxController::CreateItemCard(const Game::Inventory::InventoryTuple& drop) {
    const Item& item = *drop.InventoryItem;
    const Ref<LootCard> card = CreateCard();
    card->Show(item.itemName, drop.ItemCount, item.grade, item.type);
    card->SetItemIcon(item.CardIcon());
    if (item.type != Item::ItemType::WeaponCard) return;
    // The looked-up weapon is dereferenced, so each weapon card that is dealt needs a weapon item.
    card->ShowWeaponProgress(*Game::Cards::UnlockManager::Instance()->GetWeaponItemFromCard(item),
                             LootCard::Dealer::LootBox);
}

void LootboxController::Deal(Ref<SceneNode> card, int32_t place) {
    const bool isFull = _cardCount == MostCards;
    // Centres the row on x = 0. Three cards lie at -335, 0 and 335; a full row of six uses the
    // tighter spacing and runs from -750 to 750.
    const float x =
        (static_cast<float>(place) - static_cast<float>(_cardCount - 1) / 2) * (isFull ? FullRowSpacing : CardSpacing);
    const Vec3 scale = Vec3::One * (isFull ? _sixCardScale : _bigScale);
    // Cards start with their back to the player, and the turn to zero reveals the front.
    card->SetLocalEulerAngles({0, 180, 0});
    // In a doubled run the flag goes up at place 1, when the coin card has already been sent on
    // its flight. From then on cards are put straight into the row and turned within 0.1 seconds.
    if (IsDoubled() && place > 0) _isSecondNotCoin = true;
    if (_isSecondNotCoin) {
        card->SetLocalPosition({x, RowHeight, 0});
        card->SetLocalScale(scale);
        Tween::To(AnglesOf(card), Vec3::Zero, QuickTurnSeconds);
        return;
    }
    // The stagger lengthens the turn and the growth without delaying their start. Place 3 adds
    // 0.75 seconds, so that card turns in 2.45 seconds and grows in 1.45.
    const float stagger = static_cast<float>(place) * StaggerSeconds;
    card->SetLocalPosition({0, BoxHeight, 0});
    card->SetLocalScale(Vec3::One * _smallestScale);
    // The card rises to half its offset and then slides to the full one, 0.5 seconds in all. It
    // therefore counts as landed while it is still turning.
    flights.push_back(Tween::Sequence(card)
                          .Append(Tween::To(LocalPositionOf(card), {x / 2, RowHeight, 0}, RiseSeconds))
                          .Append(Tween::To(LocalPositionOf(card), {x, RowHeight, 0}, SlideSeconds))
                          .TiedTo(this)
                          .OnComplete([this] { OnCardLanded(); }));
    flights.push_back(Tween::To(AnglesOf(card), Vec3::Zero, TurnSeconds + stagger).WithEase(Ease::OutBounce));
    flights.push_back(Tween::To(ScaleOf(card), scale, GrowSeconds + stagger));
}

// Runs for each card that completes its flight, not once for the row, so anything added here must
// bear repetition.
void LootboxController::OnCardLanded() {
    CardAnimationsCompleted = true;
    watch2xAd->SetInteractable(true);
    StartFadeInSequence();
}

void LootboxController::WatchAdLoot() {
    MainScreen::Popups::PopupManager::Instance()->ClosePopup();
    // The reward hangs on the ad's callback; closing the popup alone doubles nothing.
    AdManager::Instance()->ShowAdWithActionCallback(OwnedBy(this, [this] { OpenLootboxDoubleReward(); }),
                                                    AdManager::Double_Coin, AdManager::AdType::Rewarded);
}

void LootboxController::OpenLootboxDoubleReward() {
    Managers::StatisticsManager::Instance()->ChangeDeltaInteger("LevelRewardCount", 1);
    // The drops are passed by value, so the stored list is copied before OpenLootbox assigns over
    // it.
    OpenLootbox(_drops, _coinCount, _livesCount, 2, true);
}

void LootboxController::SkipAnimations() {
    // The exchange raises the flag and returns its old value, so only the first call gets past
    // this line.
    if (std::exchange(_skipped, true)) return;
    boxOpenAnimator->Advance(SkippedSeconds);
    for (const Tween& flight : flights) flight.Complete();
    // When the skip comes before the timer has fired, the pending call would otherwise deal the
    // row again later.
    CancelCall(&LootboxController::CreateAndAnimateCards);
    CreateAndAnimateCards();
    CardAnimationsCompleted = true;
    StartFadeInSequence();
}

Routine LootboxController::FadeInSequence() {
    // With a delay of 3 seconds and a fade of 3, the controls are fully visible after about 6.
    co_await Seconds(FadeDelay);
    FadeIn(FadeSeconds);
}

void LootboxController::FadeIn(float duration) {
    for (const Ref<Graphic> graphic : {homeImage, nextButton, outlineImage}) Tween::To(AlphaOf(graphic), 1, duration);
}

void LootboxController::WaitToShowArmory(const std::string& weaponCardName) {
    RunTimeData& blackboard = RunTimeDataManager::RTDInstance();
    // The first accepted request sets _isOpeningArmory, so further taps do not load the scene
    // again.
    if (_isOpeningArmory || (blackboard.IsLoading && !EnableArmoryCrash)) return;
    blackboard.IsLoading = _isOpeningArmory = true;
    GameManager::Instance()->LoadScene(GameManager::MainSceneName());
    // The wish is left in the shared run-time data for the next menu, since this controller
    // belongs to the scene being left.
    blackboard.directToArmoryOnNextMenuWeaponName = weaponCardName;
    blackboard.directToArmoryOnNextMenu = true;
}

}  // namespace UI::Loot
