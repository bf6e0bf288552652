/*
 * Shows the owned heroes as a strip that slides under a fixed point, with the chosen one's model
 * as a preview. ListHeroes rebuilds the strip whenever the menu state becomes active, and Switch
 * then moves it one place, cross-fades two pictures and stores the choice.
 */
#include "game/ui/loadout/hero_switcher.h"

#include "engine/ui/ui_tweens.h"
#include "game/core/extensions.h"
#include "game/core/states/menu_state.h"
#include "game/ui/armory/showcase/weapon_preview.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "game/ui/framework/ui_manager.h"

namespace {

constexpr float SlideSeconds = 0.5f;
constexpr float FadeOutSeconds = 0.1f;

}  // namespace

DEFINE_TYPE(HeroSwitcher) {
    FIELD(availableHeroes).Required();
    FIELD(heroTemplate).Required();
    FIELD(panMargin);
    FIELD(heroSpawnPoint).Required();
    OPERATION(SwitchToNext);
    OPERATION(SwitchToPrevious);
    OPERATION(GoToArmory);
}

void HeroSwitcher::OnCreate() {
    // Kept before any listing moves the strip, because ListHeroes places it relative to this
    // point.
    _availableHeroesInitialPos = availableHeroes->AnchoredPosition();
    States::MenuState::OnMenuStateActive->Subscribe(this, &HeroSwitcher::ListHeroes);
}

void HeroSwitcher::ListHeroes() {
    const auto mediator = UIDataMediator::Instance();
    const auto owned = mediator->GetHeroData(UIDataMediator::ItemLookupType::UsableOnly);
    // A slide still running would go on moving the strip after it has been placed anew.
    Tween::KillAll(availableHeroes);
    Utilities::Extensions::DestroyAllChildren(availableHeroes->Node());
    availableHeroes->SetSize({panMargin * static_cast<float>(owned.size()), availableHeroes->Size().y});
    _heroesList.clear();
    const int32_t middle = Count(owned) / 2;
    for (const auto& hero : owned) {
        // Five heroes and a margin of 300 give a middle of 2 and x from -600 to 600; four give
        // -600 to 300.
        const float x = panMargin * static_cast<float>(Count(_heroesList) - middle);
        const auto picture = Instantiate(heroTemplate, availableHeroes->Node());
        UiRect::Of(picture)->SetAnchoredPosition({x, 0});
        _heroesList.push_back({x, hero, picture->Get<Image>()});
    }
    _chosenHeroIndex = std::max(0, Utilities::Extensions::IndexOf(owned, mediator->GetChosenHero()));
    SpawnChosenHero();
    // The strip shifts against the chosen picture: one at x 300 puts the strip 300 left of its
    // starting point.
    availableHeroes->SetAnchoredPosition(_availableHeroesInitialPos -
                                         Vec2{_heroesList.at(_chosenHeroIndex).xPosition, 0});
}

void HeroSwitcher::Switch(int32_t step) {
    const int32_t index = _chosenHeroIndex + step;
    if (index < 0 || index >= Count(_heroesList)) return;
    Tween::By(AnchoredPositionOf(availableHeroes), Vec2{-panMargin * static_cast<float>(step), 0}, SlideSeconds)
        .WithEase(Ease::OutSine);
    // The old picture must start to fade before the index moves on, since the index is what finds
    // it.
    Tween::To(AlphaOf(_heroesList.at(_chosenHeroIndex).heroImg), 0, FadeOutSeconds);
    _chosenHeroIndex = index;
    SpawnChosenHero();
    Tween::To(AlphaOf(_heroesList.at(index).heroImg), 1, SlideSeconds);
    UIDataMediator::Instance()->ChooseHero(_heroesList.at(index).hero);
}

void HeroSwitcher::SpawnChosenHero() {
    UI::MainScreen::Armory::ShowPreview(_heroesList.at(_chosenHeroIndex).hero->heroModelTemplate, heroSpawnPoint);
}

void HeroSwitcher::GoToArmory() { UIManager::Instance()->OnClickArmoryButton(); }
