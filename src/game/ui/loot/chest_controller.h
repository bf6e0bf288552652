#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "game/economy/items/item.h"

class Animator;
class Material;
class ParticleSystem;
class SoundClip;

namespace UI::Loot {

class LootCard;

/// Opens a chest's lid, if it has a chest, stacks rewards as cards, and deals one for each tap. It grants nothing.
class ChestController : public Component {
    DECLARE_TYPE(ChestController, Component);

public:
    using Item = Game::Inventory::Item;
    using ItemList = Game::Inventory::ItemList;

    /// Shows a closed chest of that grade.
    void Initialize(Item::ItemGrade chestGrade, bool locked);
    void OpenChest(ItemList drops, int32_t coins, int32_t diamonds);
    /// The cards without the chest.
    void CreateObjCards(ItemList drops, int32_t coins, int32_t diamonds);
    /// Deals the top card, or closes the popup when none is left and none is on its way.
    void ShowNextCard();
    void TryToShowArmory(const std::string& weaponCardName);

private:
    void OnEnable() override { EmptyStack(); }
    void OnDisable() override;
    void EmptyStack();
    bool IsFinished() const;
    void KeepRewards(ItemList drops, int32_t coins, int32_t diamonds);
    void SendCurrenciesFlying();

    void SetChestMaterials(Item::ItemGrade chestGrade);
    void ShakeChest();
    void PlayHingeAnimation();
    void PlayChestOpeningFX();

    void CreateAndAnimateCards();
    void AddDropCard(const std::shared_ptr<Item>& drop, int32_t count, int32_t sortOrder);
    Ref<LootCard> AddCard(const std::string& itemName, int32_t count, Item::ItemGrade grade, Item::ItemType type,
                          int32_t sortOrder);
    void Deal(Ref<LootCard> card);
    Routine PlayCardEffects(Ref<LootCard> card);

    /// Its parent is what shakes.
    Ref<Animator> chestAnimator;
    /// By grade.
    std::vector<std::shared_ptr<Material>> materials;
    Ref<SceneNode> cardArea;
    Template cardPrefab;
    /// Shown while the chest is open.
    Ref<SceneNode> unlockButtonObject;
    std::shared_ptr<SoundClip> chestOpeningAudio;
    std::shared_ptr<SoundClip> cardOpeningAudio;
    Ref<ParticleSystem> chestOpeningParticle;
    Ref<ParticleSystem> hingeParticle1;
    Ref<ParticleSystem> hingeParticle2;
    Ref<ParticleSystem> confettiParticle;

    bool Locked = false;
    ItemList _drops;
    int32_t _coins = 0;
    int32_t _diamonds = 0;
    /// Its back is the top.
    std::vector<Ref<LootCard>> _cardStack;
    /// How many have been dealt.
    int32_t _cardIndex = 0;
    std::vector<Tween> _tweenerCoreList;
    Vec3 _coinCardPos;
    Vec3 _diamondCardPos;
};

}  // namespace UI::Loot
