/*
 * Shows the player's profile and handles renaming. EditUserName opens the popup and unlocks the
 * input, then UpdateUserName checks the name, passes it to the preferences, the mediator and the
 * auth service, and redraws the page through PullData. The avatar comes from storage, or from a
 * download that leads back into LoadSprite.
 */
#include "game/ui/settings/player_profile_ui.h"

#include "engine/base/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/online/services/auth_service.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/framework/profile_picture.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "platform/storage/preferences.h"

namespace UI {
namespace {

using MainScreen::Popups::PopupManager;

// Both ends are allowed. The shortest length is checked on confirming, while the longest is
// enforced by the input's character limit.
constexpr int32_t ShortestName = 2, LongestName = 22;
constexpr float NoticeSeconds = 1.5f;

}  // namespace

DEFINE_TYPE(PlayerProfileUI) {
    FIELD(playerAvatarImage).Required();
    FIELD(placeholder).Required();
    FIELD(playerId).Required();
    FIELD(statTotalXp).Required();
    FIELD(statTotalMedals).Required();
    FIELD(statTotalGoldMedals).Required();
    FIELD(statTotalKills).Required();
    FIELD(statTotalInfantryKills).Required();
    FIELD(statTotalVehicleKills).Required();
    FIELD(statTotalPlays).Required();
    FIELD(statTotalWins).Required();
    FIELD(statTotalLosses).Required();
    FIELD(usernameInput).Required();
    FIELD(editNameButton).Required();
    FIELD(InvalidUsernamePanel).Required();
    FIELD(TextLenghtWarningPanel).Required();
    OPERATION(UpdateUserName);
    OPERATION(CancelEditingUserName);
    OPERATION(ClearData);
}

void PlayerProfileUI::OnCreate() {
    editNameButton->onClick.Subscribe(this, &PlayerProfileUI::EditUserName);
    usernameInput->onChanged.Subscribe(this, &PlayerProfileUI::CheckNewUserName);
    usernameInput->characterLimit = LongestName;
    // The input just displays the name until EditUserName unlocks it.
    usernameInput->interactable = false;
    LoadSprite();
}

void PlayerProfileUI::PullData() {
    const auto data = UIDataMediator::Instance()->GetProfileData();
    placeholder->text = data->playerName;
    // Set silently, because a stored name of 22 characters would otherwise raise the length
    // warning whenever the page is filled.
    usernameInput->SetValueSilently(data->playerName);
    // Falls back to the game manager's numeric id while the profile has no user id.
    playerId->text = data->userId.empty() ? std::to_string(Managers::GameManager::GetUserId()) : data->userId;
    // Labels and figures do not all share a name: medals are fed from stars, and gold medals from
    // boss kills.
    const std::pair<Ref<Text>, int32_t> figures[] = {
        {statTotalXp, data->statTotalXp},
        {statTotalMedals, data->statTotalStars},
        {statTotalGoldMedals, data->statTotalBossKills},
        {statTotalKills, data->statTotalKills},
        {statTotalInfantryKills, data->statTotalInfantryKills},
        {statTotalVehicleKills, data->statTotalVehicleKills},
        {statTotalPlays, data->statTotalPlays},
        {statTotalWins, data->statTotalWins},
        {statTotalLosses, data->statTotalLosses},
    };
    for (const auto& [label, figure] : figures) label->text = std::to_string(figure);
}

void PlayerProfileUI::EditUserName() {
    PopupManager::Instance()->OpenEditUserNamePopUp();
    usernameInput->interactable = true;
    usernameInput->SetValue("");
    usernameInput->Focus();
}

void PlayerProfileUI::CheckNewUserName() {
    // The character limit stops input at 22, so equality is the test: the notice appears on
    // reaching the limit, not on passing it.
    if (CharacterCount(usernameInput->Value()) == LongestName) TemporaryPanelActivator(TextLenghtWarningPanel);
}

void PlayerProfileUI::UpdateUserName() {
    const std::string name = usernameInput->Value();
    // A name that is too short returns before anything is stored, and the popup stays open for
    // another try.
    if (CharacterCount(name) < ShortestName) return TemporaryPanelActivator(InvalidUsernamePanel);
    platform::Preferences::SetString("UserName", name);
    UIDataMediator::Instance()->ChangeUserName(name);
    AuthService::Instance()->SetUserName(name);
    PopupManager::Instance()->ClosePopup();
    // Comes last because it reads the name back from the mediator, which must have the new one by
    // then.
    PullData();
}

void PlayerProfileUI::CancelEditingUserName() {
    PopupManager::Instance()->ClosePopup();
    usernameInput->SetValue("");
}

void PlayerProfileUI::TemporaryPanelActivator(Ref<SceneNode> panel) {
    panel->SetActive(true);
    // Unlike a routine, this still hides the notice when the page is left first.
    CallAfter(NoticeSeconds, [panel] { panel->SetActive(false); });
}

void PlayerProfileUI::ClearData() { PopupManager::Instance()->OpenAreUSurePopup(); }

std::shared_ptr<Picture> PlayerProfileUI::LoadSprite() {
    auto picture = ProfilePicture::Stored();
    if (picture) {
        playerAvatarImage->picture = picture;
    } else {
        // The download must have stored the picture before it calls back; otherwise this second
        // pass would find nothing and start another download.
        ProfilePicture::Download(this, [this] { LoadSprite(); });
    }
    return picture;
}

}  // namespace UI
