/*
 * Runs a confirmation popup that has two sets of buttons: confirm and cancel at first, then just
 * the way to the sign-up scene. OnConfirm deletes the preferences and swaps the sets, and
 * Initialize swaps them back.
 */
#include "game/ui/settings/are_u_sure_for_delete_data.h"

#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/ui/framework/popup_manager.h"
#include "platform/storage/preferences.h"

namespace UI::MainScreen::Popups {

DEFINE_TYPE(AreUSureForDeleteData) {
    FIELD(headerText);
    FIELD(descriptionText).Required();
    FIELD(cancelButton).Required();
    FIELD(confirmButton).Required();
    FIELD(gotoSignUpSceneButton).Required();
    OPERATION(OnConfirm);
    OPERATION(Onclose);
    OPERATION(GotoSignUpScene);
}

void AreUSureForDeleteData::OnStart() {
    Initialize();
    _isFirstTime = false;
}

// The flag leaves the first set-up to OnStart. Later showings restore the buttons here, as a popup
// closed after a deletion would otherwise come back without confirm and cancel.
void AreUSureForDeleteData::OnEnable() {
    if (!_isFirstTime) Initialize();
}

void AreUSureForDeleteData::Initialize() {
    gotoSignUpSceneButton->SetActive(false);
    confirmButton->SetActive(true);
    cancelButton->SetActive(true);
}

void AreUSureForDeleteData::OnConfirm() {
    DeleteAllData();
    gotoSignUpSceneButton->SetActive(true);
    confirmButton->SetActive(false);
    cancelButton->SetActive(false);
    descriptionText->text = " All Data Has Been Deleted";
}

// This reaches beyond the account: the seen mark of the sensitivity popup is stored in the same
// preferences and goes too.
void AreUSureForDeleteData::DeleteAllData() { platform::Preferences::DeleteAll(); }

void AreUSureForDeleteData::Onclose() { PopupManager::Instance()->ClosePopup(); }

void AreUSureForDeleteData::GotoSignUpScene() {
    using Managers::GameManager;
    GameManager::Instance()->SetScene(GameManager::SignUpSceneName(), false);
}

}  // namespace UI::MainScreen::Popups
