/*
 * Lists the usable heroes as cards and moves the row to one of them. PullData rebuilds the cards
 * and starts the row's delayed slide, while SwitchTo moves an index, chooses that hero and updates
 * the heroes panel. The hero list and the card list share that index, so they must be filled
 * together.
 */
#include "game/ui/loadout/hero_loadout_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/extensions.h"
#include "game/ui/armory/cards/card_views.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "game/ui/loadout/card_row.h"
#include "game/ui/loadout/heroes_panel.h"

namespace UI::MainScreen::Armory {

DEFINE_TYPE(HeroLoadoutPanel) {
    FIELD(heroTemplate).Required();
    FIELD(effectUiTemplate).Required();
    FIELD(availableHeroes).Required();
    FIELD(heroNameText).Required();
    FIELD(heroesPanel).Required();
    OPERATION(SwitchToNext);
    OPERATION(SwitchToPrevious);
}

void HeroLoadoutPanel::PullData() {
    const auto mediator = UIDataMediator::Instance();
    _data = mediator->GetHeroData(UIDataMediator::ItemLookupType::UsableOnly);
    // A negative lookup result becomes 0, so the first card is centred. The list must hold a hero,
    // since at() throws on an empty one.
    _currentIndex = std::max(0, Utilities::Extensions::IndexOf(_data, mediator->GetChosenHero()));
    ListHeroes();
    StartRoutine(SetInitialPositionToChosenCard(allTransforms.at(_currentIndex)));
    GetHeroStats();
}

void HeroLoadoutPanel::ListHeroes() {
    Utilities::Extensions::DestroyAllChildren(availableHeroes);
    allTransforms.clear();
    for (const auto& hero : _data) {
        const auto card = allTransforms.emplace_back(Instantiate(heroTemplate, availableHeroes))->Get<ArmoryHeroCard>();
        card->heroImage->picture = hero->heroSprite;
        HeroEffectUI::List(*hero, effectUiTemplate, card->effectsRect);
    }
}

void HeroLoadoutPanel::SwitchTo(int32_t index) {
    // The row does not wrap: a step past either end leaves the index and the choice as they were.
    if (index >= 0 && index < Count(_data)) {
        _currentIndex = index;
        SetPositionToChosenCard(allTransforms.at(index), true);
        GetHeroStats();
        UIDataMediator::Instance()->ChooseHero(CurrentHeroData());
    }
    heroesPanel->GetHeroStats(CurrentHeroData());
}

void HeroLoadoutPanel::GetHeroStats() { heroNameText->SetText(CurrentHeroData()->name); }

}  // namespace UI::MainScreen::Armory
