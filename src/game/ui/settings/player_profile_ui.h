#pragma once

#include "game/core/states/modal_panel.h"

class Button;
class Image;
class InputField;
class Picture;
class Text;

namespace UI {

/// The page with the player's name, picture and lifetime figures.
class PlayerProfileUI : public ModalPanel {
    DECLARE_TYPE(PlayerProfileUI, ModalPanel);

public:
    void PullData() override;
    void EditUserName();
    void UpdateUserName();
    void CancelEditingUserName();
    void ClearData();
    /// Shows the stored picture; without one, it starts the download and gives null.
    std::shared_ptr<Picture> LoadSprite();

private:
    void OnCreate() override;
    void CheckNewUserName();
    void TemporaryPanelActivator(Ref<SceneNode> panel);

    Ref<Image> playerAvatarImage;
    Ref<Text> placeholder, playerId;
    Ref<Text> statTotalXp, statTotalMedals, statTotalGoldMedals, statTotalKills, statTotalInfantryKills,
        statTotalVehicleKills, statTotalPlays, statTotalWins, statTotalLosses;
    Ref<InputField> usernameInput;
    Ref<Button> editNameButton;
    Ref<SceneNode> InvalidUsernamePanel, TextLenghtWarningPanel;
};

}  // namespace UI
