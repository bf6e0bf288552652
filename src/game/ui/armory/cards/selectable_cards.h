#pragma once

#include "game/ui/armory/armory_names.h"

namespace UI::MainScreen::Armory {

/// A card of which one in its row is framed.
class SelectableCard : public Component {
    DECLARE_TYPE(SelectableCard, Component);

public:
    void SetSelected(bool selected) { selectionFrame->SetActive(selected); }

protected:
    void SelectAlone();

private:
    Ref<SceneNode> selectionFrame;
};

/// A hero's card in the heroes tab; one who is not owned shows as a silhouette.
class ArmoryHero : public SelectableCard {
    DECLARE_TYPE(ArmoryHero, SelectableCard);

public:
    using HeroDetailsHandler = std::function<void(std::shared_ptr<Hero>)>;

    void Show(const std::shared_ptr<Hero>& hero, bool owned);
    void OnButtonClick();

    HeroDetailsHandler ClickCallback;

private:
    Ref<Text> ownedStatus, heroNameText;
    Ref<Image> heroImage;
    std::shared_ptr<Hero> data;
};

/// A power-up's card in the power-ups tab.
class ArmoryPowerup : public SelectableCard {
    DECLARE_TYPE(ArmoryPowerup, SelectableCard);

public:
    using PowerupDetailsHandler = std::function<void(const InventoryTuple&)>;

    void Show(const InventoryTuple& entry);
    void OnButtonClick();
    void OnBuyButtonClick();

    PowerupDetailsHandler ClickCallback;

private:
    static void SendPowerUpAnalyzeData(const InventoryTuple& powerUpData);

    Ref<Text> powerupName, countText;
    Ref<Image> powerupImage;
    InventoryTuple data;
};

}  // namespace UI::MainScreen::Armory
