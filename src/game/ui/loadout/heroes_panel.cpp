/*
 * Fills the heroes tab with cards and shows the details of one hero at a time. Enabling the panel
 * loads the list, and both a card's click and the chosen hero's listing lead to GetHeroStats,
 * which records the hero on show. The choose button then acts on that hero, either choosing it or
 * opening the shop for it.
 */
#include "game/ui/loadout/heroes_panel.h"

#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/extensions.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/ui/armory/armory_ui.h"
#include "game/ui/armory/cards/selectable_cards.h"
#include "game/ui/armory/showcase/weapon_preview.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "game/ui/framework/ui_manager.h"

namespace UI::MainScreen::Armory {

namespace {

// A default hero counts as owned whatever its lock state.
bool IsOwned(const std::shared_ptr<Hero>& hero) {
    return hero->defaultHero || UnlockManager::Instance()->GetHeroLockState(*hero) == Game::Cards::LockState::Unlocked;
}

// Compares pointers rather than ids, so it holds only for the very object that the mediator
// returns.
bool IsChosen(const std::shared_ptr<Hero>& hero) { return hero == UIDataMediator::Instance()->GetChosenHero(); }

}  // namespace

DEFINE_TYPE(HeroesPanel) {
    FIELD(heroCardTemplate).Required();
    FIELD(availableHeroes).Required();
    FIELD(chooseButton).Required();
    FIELD(chooseButtonText).Required();
    FIELD(heroNameText).Required();
    FIELD(heroEffectText).Required();
    FIELD(heroDescriptionText).Required();
    FIELD(heroEffectHeader).Required();
    FIELD(heroSpawnPoint).Required();
    FIELD(heroRenderCamera).Required();
    FIELD(chosenColor);
    FIELD(chooseColor);
    FIELD(unlockColor);
    OPERATION(OnChooseButtonClick);
    OPERATION(SendScreenViewEvent);
}

void HeroesPanel::OnEnable() {
    heroRenderCamera->SetEnabled(true);
    PullData();
}

void HeroesPanel::OnDisable() {
    if (heroRenderCamera) heroRenderCamera->SetEnabled(false);
}

void HeroesPanel::PullData() {
    _data = UIDataMediator::Instance()->GetHeroData(UIDataMediator::ItemLookupType::All);
    // Owned heroes come first, and each group keeps its order: locked A, owned B, locked C, owned
    // D becomes B, D, A, C.
    std::stable_partition(_data.begin(), _data.end(), IsOwned);
    ListHeroes();
}

void HeroesPanel::ListHeroes() {
    Utilities::Extensions::DestroyAllChildren(availableHeroes);
    for (const auto& hero : _data) {
        const auto card = Instantiate(heroCardTemplate, availableHeroes)->Get<ArmoryHero>();
        card->Show(hero, IsOwned(hero));
        card->SetSelected(IsChosen(hero));
        card->ClickCallback = OwnedBy(this, std::bind_front(&HeroesPanel::GetHeroStats, this));
        // Details are filled in during the listing only when the chosen hero is met; otherwise the
        // last hero shown stays current.
        if (IsChosen(hero)) GetHeroStats(hero);
    }
}

void HeroesPanel::GetHeroStats(std::shared_ptr<Hero> hero) {
    CurrentHeroData = hero;
    ShowPreview(hero->heroModelTemplate, heroSpawnPoint);
    heroEffectHeader->SetActive(!hero->heroEffects.empty());
    // Only the first effect is named, however many the hero has.
    heroEffectText->SetText(hero->heroEffects.empty() ? "" : hero->heroEffects.front()->name);
    heroDescriptionText->SetText(hero->description);
    heroNameText->SetText(ToUpper(hero->name));
    // Being chosen is tested before being owned, so that the button of a chosen hero is disabled
    // rather than offering the same choice again.
    if (IsChosen(hero)) {
        DrawButton("Chosen", chosenColor, false);
    } else if (IsOwned(hero)) {
        DrawButton("Choose", chooseColor, true);
    } else {
        DrawButton("Unlock", unlockColor, true);
    }
}

void HeroesPanel::DrawButton(std::string label, Color face, bool interactable) {
    chooseButtonText->SetText(std::move(label));
    chooseButton->Get<Image>()->SetColor(face);
    chooseButton->SetInteractable(interactable);
}

void HeroesPanel::OnChooseButtonClick() { IsOwned(CurrentHeroData) ? ChooseHero() : UnlockHero(); }

void HeroesPanel::ChooseHero() {
    UIDataMediator::Instance()->ChooseHero(CurrentHeroData);
    // Listing again moves the selected mark to the new hero and redraws the button as chosen.
    PullData();
}

void HeroesPanel::UnlockHero() {
    UIManager::Instance()->OpenHeroShop(CurrentHeroData->id);
    ArmoryUI::ReturnHere(ArmoryUI::HeroesTab);
}

// Needs a hero on show, since the screen's name is built from that hero's name.
void HeroesPanel::SendScreenViewEvent() {
    Managers::EventManager::Instance()->InvokeScreenView("armory_heroes_" +
                                                         ToLower(Without(CurrentHeroData->name, " -")));
}

}  // namespace UI::MainScreen::Armory
