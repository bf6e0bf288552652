/*
 * Declares the hero carousel, whose steps all go through SwitchTo and which reloads its data each
 * time it is enabled.
 */
#pragma once

#include "game/ui/armory/armory_names.h"

namespace UI::MainScreen::Armory {

class HeroesPanel;

/// The carousel of owned heroes; the one that it moves to is chosen at once.
class HeroLoadoutPanel : public Component {
    DECLARE_TYPE(HeroLoadoutPanel, Component);

public:
    void PullData();
    void SwitchToNext() { SwitchTo(_currentIndex + 1); }
    void SwitchToPrevious() { SwitchTo(_currentIndex - 1); }

private:
    void OnEnable() override { PullData(); }
    void ListHeroes();
    void SwitchTo(int32_t index);
    void GetHeroStats();
    const std::shared_ptr<Hero>& CurrentHeroData() const { return _data.at(_currentIndex); }

    Template heroTemplate, effectUiTemplate;
    Ref<SceneNode> availableHeroes;
    Ref<Text> heroNameText;
    Ref<HeroesPanel> heroesPanel;

    std::vector<std::shared_ptr<Hero>> _data;
    // One card for each entry of _data, in the same order.
    std::vector<Ref<SceneNode>> allTransforms;
    // Indexes both lists, so it must be in range before CurrentHeroData is called.
    int32_t _currentIndex = 0;
};

}  // namespace UI::MainScreen::Armory
