/*
 * Declares the heroes tab, which keeps the hero being looked at apart from the hero that is
 * chosen, so browsing changes nothing until the button is pressed.
 */
#pragma once

#include "game/ui/armory/armory_names.h"

namespace UI::MainScreen::Armory {

/// The heroes tab: every hero's card, the selected one's model and story, and the button that chooses them.
class HeroesPanel : public Component {
    DECLARE_TYPE(HeroesPanel, Component);

public:
    void PullData();
    void GetHeroStats(std::shared_ptr<Hero> hero);
    // Shows the hero's details without choosing it or moving the selected mark on the cards.
    void GoToHero(const std::shared_ptr<Hero>& hero) { GetHeroStats(hero); }
    void OnChooseButtonClick();
    void SendScreenViewEvent();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ListHeroes();
    void ChooseHero();
    void UnlockHero();
    void DrawButton(std::string label, Color face, bool interactable);

    Template heroCardTemplate;
    Ref<SceneNode> availableHeroes, heroEffectHeader, heroSpawnPoint;
    Ref<Button> chooseButton;
    Ref<Text> chooseButtonText, heroNameText, heroEffectText, heroDescriptionText;
    Ref<Camera> heroRenderCamera;
    Color chosenColor = Color::Grey, chooseColor = Color::White, unlockColor = Color::Red;

    // Owned heroes first, then the locked ones.
    std::vector<std::shared_ptr<Hero>> _data;
    // The hero on show, which the button acts on. Null until GetHeroStats first runs.
    std::shared_ptr<Hero> CurrentHeroData;
};

}  // namespace UI::MainScreen::Armory
