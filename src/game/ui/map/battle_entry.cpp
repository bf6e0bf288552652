/*
 * Dresses a battle button as open or locked, and answers whether the player has a life to start
 * with, sending them to the lives popup if not.
 */
#include "game/ui/map/battle_entry.h"

#include "engine/render/picture.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/economy/lives/lives_manager.h"
#include "game/ui/framework/popup_manager.h"

DEFINE_TYPE(BattleButtonFace) {
    FIELD(image).Required();
    FIELD(lock).Required();
    FIELD(buttonInteractable);
    FIELD(buttonNotInteractable);
}

// Click state, picture and lock follow from the one flag, so a button that takes clicks does not
// carry the lock.
void BattleButtonFace::Show(Ref<Button> button, bool isOpen) const {
    button->interactable = isOpen;
    image->picture = isOpen ? buttonInteractable : buttonNotInteractable;
    lock->Node()->SetActive(!isOpen);
}

bool BattleEntry::CheckLife() {
    const bool hasLife = Quorvane::Common::TimeBasedLifeSystem::LivesManager::Instance()->HasLive();
    Log::Info(hasLife ? "A life was consumed and the player can continue!" : "Not enough lives to play!");
    if (!hasLife) UI::MainScreen::Popups::PopupManager::Instance()->OpenLivesPanelPopup();
    return hasLife;
}
