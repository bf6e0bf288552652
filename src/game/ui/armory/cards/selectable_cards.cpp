/*
 * Shows the hero and power-up cards and passes clicks on to their owner. Show stores what the card
 * stands for, and OnButtonClick hands it to ClickCallback, so both must be set before a click. The
 * frame moves first, so the callback already finds the new selection in place.
 */
#include "game/ui/armory/cards/selectable_cards.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/framework/ui_manager.h"

namespace UI::MainScreen::Armory {

DEFINE_TYPE(SelectableCard) { FIELD(selectionFrame).Required(); }

DEFINE_TYPE(ArmoryHero) {
    FIELD(ownedStatus).Required();
    FIELD(heroNameText).Required();
    FIELD(heroImage).Required();
    OPERATION(OnButtonClick);
}

DEFINE_TYPE(ArmoryPowerup) {
    FIELD(powerupName).Required();
    FIELD(countText).Required();
    FIELD(powerupImage).Required();
    OPERATION(OnButtonClick);
    OPERATION(OnBuyButtonClick);
}

void SelectableCard::SelectAlone() {
    // The row is whatever lies under the same parent, so cards of separate rows need separate
    // parents.
    for (const auto& card : Node()->Parent()->GetAllInChildren<SelectableCard>()) card->SetSelected(card == this);
}

void ArmoryHero::Show(const std::shared_ptr<Hero>& hero, bool owned) {
    data = hero;
    heroNameText->SetText(ToUpper(hero->name));
    heroImage->picture = hero->heroSprite;
    // Black tints the picture down to its outline; white shows it unchanged.
    heroImage->SetColor(owned ? Color::White : Color::Black);
    ownedStatus->SetText(owned ? "OWNED" : "NOT OWNED");
}

void ArmoryHero::OnButtonClick() {
    SelectAlone();
    ClickCallback(data);
}

void ArmoryPowerup::Show(const InventoryTuple& entry) {
    data = entry;
    powerupName->SetText(entry.InventoryItem->itemName);
    powerupImage->picture = entry.InventoryItem->Icon();
    // The number is fixed here and changes only when Show is called again.
    countText->SetText(fmt::format("x{}", entry.ItemCount));
}

void ArmoryPowerup::OnButtonClick() {
    SelectAlone();
    SendPowerUpAnalyzeData(data);
    ClickCallback(data);
}

void ArmoryPowerup::OnBuyButtonClick() { UIManager::Instance()->OpenPowerupShop(); }

void ArmoryPowerup::SendPowerUpAnalyzeData(const InventoryTuple& powerUpData) {
    const std::string grade = NameOf(powerUpData.InventoryItem->grade);
    // An asset named "Med Kit_2" becomes MedKit2 in the counter's key and medkit2 in the event.
    // Hyphens stay, unlike in weapon names.
    const std::string name = Without(powerUpData.InventoryItem->AssetName(), " _");
    Managers::StatisticsManager::Instance()->ChangeDeltaInteger(fmt::format("ArmoryPowerups{0}{1}", grade, name), 1);
    Managers::EventManager::Instance()->InvokeArmoryDirectionsEvent(
        ToLower(fmt::format("ArmoryPowerups_{0}_{1}", grade, name)));
}

}  // namespace UI::MainScreen::Armory
