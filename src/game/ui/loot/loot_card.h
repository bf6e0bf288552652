#pragma once

#include "engine/scene/component.h"
#include "game/economy/items/item.h"

class Button;
class Canvas;
class Image;
class Material;
class Slider;
class Text;
namespace Player::WeaponSystem::WeaponItemSystem {
class WeaponItem;
}

namespace UI::Loot {

/// A two-sided card that shows one reward; whoever deals it moves and turns it.
class LootCard : public Component {
    DECLARE_TYPE(LootCard, Component);

public:
    using Item = Game::Inventory::Item;
    enum class Dealer { LootBox, Chest };

    /// Coins, lives and diamonds bring their own picture.
    void SetCardItemType(Item::ItemType kind);
    void SetRarity(Item::ItemGrade grade);
    void SetItemCount(int32_t count);
    void SetItemName(const std::string& name);
    void SetItemIcon(std::shared_ptr<Picture> picture);
    void SetCanvasSortOrder(int32_t order);
    /// All of the above but the order, at once.
    void Show(const std::string& name, int32_t count, Item::ItemGrade grade, Item::ItemType kind);
    /// Shows the cards held and needed, and the way to the armory.
    void ShowWeaponProgress(const Player::WeaponSystem::WeaponItemSystem::WeaponItem& weapon, Dealer dealer);
    bool OffersUpgrade() const;
    void ShowCoinsDoubled();
    void FindAndOpenArmory();

    void ApplyWeaponMat();
    void ShowWeaponUpgradeAnimation() { StartRoutine(weaponCardShake()); }
    void ShowCoinParticle();
    void ShowDiamondParticle();

    Item::ItemType CardItemType = Item::ItemType::Nothing;
    Item::ItemGrade Rarity = Item::ItemGrade::NoTier;
    int32_t ItemCount = 0;
    std::string ItemName;
    std::shared_ptr<Item> weaponCard;
    /// Its dealer answers this: the player wants the armory page of the weapon card with this name.
    Event<std::string> ArmoryWanted;

private:
    using Pictures = std::vector<std::shared_ptr<Picture>>;

    void OnLateFrame() override;
    void SetTypeIcons(size_t index);
    void SetRarityVisuals(size_t index);
    void SetRaritycolors(size_t index);
    Routine weaponCardShake();

    Ref<Canvas> frontCanvas, backCanvas;
    std::vector<Ref<Image>> typeImages;
    Pictures typeSprites;
    Ref<Image> itemImage;
    Ref<Text> itemName, itemCount;
    Ref<Image> rarityNameImage, rarityFrontBG, rarityBackBG;
    Pictures rarityNameSprites, rarityFrontSprites, rarityBackSprites;
    /// The boxes that take the grade's colour.
    std::vector<Ref<Image>> rarityPlates;
    std::shared_ptr<Picture> coinSprite, livesSprite, diamondSprite;
    Ref<SceneNode> coinsDoubleImage, coinsDoubleBackground;
    Ref<Slider> weaponUpgradeSlider;
    Ref<Text> weaponUpgradeText;
    Ref<SceneNode> weaponUpgradeArrow;
    Ref<Button> armoryButton;
    std::shared_ptr<Material> weaponCardMat;
    std::vector<Ref<Image>> weaponMatImages;
    Ref<SceneNode> coinParticle, diamondParticle;
};

}  // namespace UI::Loot
