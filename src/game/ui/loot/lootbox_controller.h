#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "game/economy/items/item.h"

class Animator;
class Button;
class Camera;
class Graphic;
class Material;
class SoundClip;

namespace UI::Loot {

class LootCard;

/// The box of a won battle: it opens and deals a row of cards for loot that has already been granted.
class LootboxController : public Component {
    DECLARE_TYPE(LootboxController, Component);

public:
    /// Each kind of item once, with how many of it dropped.
    using Drops = std::vector<Game::Inventory::InventoryTuple>;

    /// With a multiplier of 2 it grants the coins a second time.
    void OpenLootbox(Drops drops, int32_t coins, int32_t lives, int32_t multiplier, bool animateLootbox);
    void WatchAdLoot();
    void SkipAnimations();
    void WaitToShowArmory(const std::string& weaponCardName);

    Ref<Button> homeButton;
    Ref<Button> watch2xAd;
    bool CardAnimationsCompleted = false;
    bool EnableArmoryCrash = false;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsDoubled() const { return _multiplier == 2; }
    void OpenLootboxDoubleReward();
    void PlayLootboxOpeningFX();
    void SetSingleLootBoxMaterial();
    void CreateAndAnimateCards();
    Ref<LootCard> CreateCard();
    void CreateCoinCard();
    void CreateItemCard(const Game::Inventory::InventoryTuple& drop);
    void Deal(Ref<SceneNode> card, int32_t place);
    void OnCardLanded();
    void StartFadeInSequence() { StartRoutine(FadeInSequence()); }
    Routine FadeInSequence();
    void FadeIn(float duration);

    Ref<Animator> boxOpenAnimator;
    Ref<SceneNode> cardArea;
    Template cardPrefab;
    std::shared_ptr<SoundClip> lootboxOpeningSound;
    Ref<Camera> lootboxRendererCamera;
    Ref<SceneNode> lootBoxModel;
    std::shared_ptr<Material> singleLootBoxMaterial;
    Ref<Graphic> nextButton, homeImage, outlineImage;
    Color cameraBackground;

    Drops _drops;
    int32_t _coinCount = 0;
    int32_t _livesCount = 0;
    int32_t _multiplier = 1;
    int32_t _cardCount = 1;
    std::vector<Ref<SceneNode>> row;
    std::vector<Tween> flights;
    bool _skipped = false;
    bool _isSecondNotCoin = false;
    bool _isOpeningArmory = false;
};

}  // namespace UI::Loot
