#pragma once

#include "engine/scene/node_template.h"
#include "game/battle/player/power_ups/power_up.h"
#include "game/core/singleton.h"

class Image;
class Picture;
class Text;
class UiRect;

namespace Assets::Scripts::UI::Button {
class PowerupButton;
class PowerupSelector;
}  // namespace Assets::Scripts::UI::Button

namespace Game::Inventory {
class Item;
}

/// The HUD's row of power-up buttons, which share one cooldown.
class PowerUpButtonManager : public Singleton<PowerUpButtonManager> {
    DECLARE_TYPE(PowerUpButtonManager, Singleton<PowerUpButtonManager>);

public:
    using PowerupType = Player::PowerUpSystem::IPowerUp::PowerupType;
    enum class ShineSource { Default, Reload, Overheat, JustShine, Secondary };
    enum class NotificationEffectType { Normal, Blink };

    /// How many the player owns.
    int32_t GetPowerupCount(PowerupType type) const;
    std::shared_ptr<Picture> GetPowerupSprite(PowerupType type) const;
    void UpdatePowerupButtons();
    /// In real seconds, as long as the time scale stays as it is.
    void DoCooldown(int32_t cooldowntime);

    void ShowUsageTime(int32_t time, std::shared_ptr<Picture> sprite);
    void ShowPowerUpNotificationMessage(const std::string& text, NotificationEffectType effectType);
    void HidePowerUpNotificationMessage();

    void ShineButtons(ShineSource source);
    void StopShineButtons(ShineSource source);

    std::vector<Ref<UiRect>> Buttons;
    bool ButtonsAreOnCooldown = false;

private:
    struct PowerUpButtonData {
        Ref<Assets::Scripts::UI::Button::PowerupButton> PowerupButtonComponent;
        Ref<Assets::Scripts::UI::Button::PowerupSelector> PowerupSelectorComponent;
    };

    void OnCreate() override;
    void OnStart() override { ListPowerUpButtons(); }

    void GetPowerupsList();
    void ListPowerUpButtons();
    /// `index` is the button's place in the bar.
    void AddButton(const Template& buttonTemplate, PowerupType type, int32_t index);
    std::shared_ptr<Game::Inventory::Item> ItemOf(PowerupType type) const;
    void EndButtonCooldown();
    Routine CountUsageDown();

    /// One for each place in the row.
    std::vector<Template> buttonTemplates;
    Ref<SceneNode> usageTimeRect;
    Ref<Image> usagePowerupImage;
    Ref<Text> usageTimeText;
    Ref<SceneNode> bombShowerNotificationRect;
    Ref<Text> bombShowerNotificationText;

    std::vector<std::shared_ptr<Game::Inventory::Item>> _itemList;
    std::vector<PowerUpButtonData> _buttonsList;
    int32_t _currentUsageTime = 0;
    RoutineHandle _usageCountdown;
};
