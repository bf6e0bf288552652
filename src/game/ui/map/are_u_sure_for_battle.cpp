/*
 * Sets the popup up anew whenever it is enabled: it spawns the current chest, wires the buttons
 * and asks for the state of the server connection. The confirm and ad buttons both open the
 * chest's own popup, while the continue button runs what the caller hands over. Disabling drops
 * these subscriptions, so the continue action has to be added again for the next showing.
 */
#include "game/ui/map/are_u_sure_for_battle.h"

#include "engine/ui/controls/button.h"
#include "game/core/extensions.h"
#include "game/online/checks/server_connection_manager.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/loot/chest_component.h"
#include "game/ui/loot/chest_manager.h"

DEFINE_TYPE(AreUSureForBattle) {
    FIELD(ConfirmButton).Required();
    FIELD(AdButton).Required();
    FIELD(ContinueButton).Required();
    FIELD(Chest).Required();
    FIELD(chestNoConenction).Required();
    OPERATION(ClosePanel);
}

void AreUSureForBattle::OnEnable() {
    // The chest spawned for an earlier showing would otherwise stay beside the new one.
    Utilities::Extensions::DestroyAllChildren(Chest);
    chestComponent = UI::MainScreen::MainUI::LootBox::ChestManager::Instance()->SpawnCurrentChest(Chest);
    AddListenerOpenChest();
    ServerConnectionManager::CheckServerConnection(
        this, [this] { ShowConnection(true); }, [this] { ShowConnection(false); });
}

void AreUSureForBattle::OnDisable() {
    for (const Ref<Button>& button : {ConfirmButton, AdButton, ContinueButton}) {
        if (button) button->onClick.Unsubscribe(this);
    }
}

void AreUSureForBattle::AddListenerOpenChest() {
    for (const Ref<Button>& button : {ConfirmButton, AdButton}) {
        button->onClick.Subscribe(this, [this] {
            if (chestComponent) chestComponent->OpenLootBoxPopup();
        });
    }
}

void AreUSureForBattle::AddListenerContinueButton(std::function<void()> openMission) {
    ContinueButton->onClick.Subscribe(this, std::move(openMission));
}

void AreUSureForBattle::ShowConnection(bool isConnected) {
    AdButton->interactable = isConnected;
    chestNoConenction->SetActive(!isConnected);
}

void AreUSureForBattle::ClosePanel() { UI::MainScreen::Popups::PopupManager::Instance()->ClosePopup(); }
