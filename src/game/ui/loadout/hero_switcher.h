#pragma once

#include "game/ui/armory/armory_names.h"

/// The main screen's strip of owned heroes, whose arrows choose one.
class HeroSwitcher : public Component {
    DECLARE_TYPE(HeroSwitcher, Component);

public:
    void ListHeroes();
    void SwitchToNext() { Switch(1); }
    void SwitchToPrevious() { Switch(-1); }
    void GoToArmory();

private:
    struct HeroPositionPair {
        float xPosition;
        std::shared_ptr<Player::HeroSystem::Hero> hero;
        Ref<Image> heroImg;
    };

    void OnCreate() override;
    void Switch(int32_t step);
    void SpawnChosenHero();

    Ref<UiRect> availableHeroes;
    /// Shows what the camera at `heroSpawnPoint` films.
    Template heroTemplate;
    float panMargin = 300;
    Ref<SceneNode> heroSpawnPoint;

    Vec2 _availableHeroesInitialPos;
    std::vector<HeroPositionPair> _heroesList;
    int32_t _chosenHeroIndex = 0;
};
