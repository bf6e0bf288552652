/*
 * Shows the account's save and the device's side by side, with date and rank level, and carries
 * out the player's choice. SocialLoginType must be set before InitializePopup, which takes the
 * header and the logo from it. Choosing the account's save loads it first, while choosing the
 * device's loads nothing; both then run the same continuation. Until callbackSocialDelegate is
 * set, neither choice has an effect.
 */
#include "game/ui/loot/cloud_data.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_manager.h"
#include "game/progression/ranks/ranked.h"

namespace UI::MainScreen::Popups {
namespace {

constexpr int32_t HoursOnAClock = 12;

// A save without ranked data counts as level 0.
int32_t RankLevel(const GameData& data) {
    return data.rankedSaveData && data.rankedSaveData->rankedSaveState ? data.rankedSaveData->rankedSaveState->_levelNo
                                                                       : 0;
}

/// "dd/MM/yyyy hh:mm", on a 12-hour clock without a day-period marker.
std::string SaveDate(const GameData& data) {
    const DateTime time = data.lastSaveTime;
    // Hours 0 and 12 both leave a remainder of 0 and are written as 12, so 00:30 reads 12:30 and
    // 15:05 reads 03:05.
    const int32_t hour = time.Hour() % HoursOnAClock == 0 ? HoursOnAClock : time.Hour() % HoursOnAClock;
    return fmt::format("Date: {} {:02}:{:02}", time.Format("dd/MM/yyyy"), hour, time.Minute());
}

}  // namespace

DEFINE_TYPE(CloudData) {
    FIELD(headerText);
    FIELD(descriptionText);
    FIELD(buttonText).Required();
    FIELD(socialHeaderText).Required();
    FIELD(socialCloudDateText).Required();
    FIELD(socialLevelText).Required();
    FIELD(currentCloudDateText).Required();
    FIELD(currentLevelText).Required();
    FIELD(FBImage);
    FIELD(AppleImage);
    FIELD(buttonsToDisable);
    FIELD(SocialLoginType);
    OPERATION(LoadSocialData);
    OPERATION(LoadCurrentData);
}

void CloudData::OnEnable() {
    ChooseButtonText();
    // A choice disables the buttons, so each new showing has to enable them again.
    EnableButtons();
}

void CloudData::ChooseButtonText() { buttonText->text = "Load"; }

void CloudData::SetButtons(bool interactable) {
    for (const Ref<Button>& button : buttonsToDisable) {
        if (button) button->SetInteractable(interactable);
    }
}

// Both saves are dereferenced here and must not be null.
void CloudData::InitializePopup(std::shared_ptr<GameData> data, std::shared_ptr<GameData> currentData) {
    cloudSaveData = std::move(data);
    socialLevelText->text = fmt::format("Level: {}", RankLevel(*cloudSaveData));
    socialCloudDateText->text = SaveDate(*cloudSaveData);
    currentSaveData = std::move(currentData);
    currentLevelText->text = fmt::format("Level: {}", RankLevel(*currentSaveData));
    currentCloudDateText->text = SaveDate(*currentSaveData);
    socialHeaderText->text = std::string(NameOf(SocialLoginType));
    SetSocailImage(static_cast<int32_t>(SocialLoginType));
}

// The member decides, not the argument. A login type other than these two hides both logos.
void CloudData::SetSocailImage(int32_t /*loginType*/) {
    if (FBImage) FBImage->Node()->SetActive(SocialLoginType == ::SocialLoginType::Facebook);
    if (AppleImage) AppleImage->Node()->SetActive(SocialLoginType == ::SocialLoginType::Apple);
}

void CloudData::LoadSocialData() {
    // An empty continuation also marks a choice already made, so a second tap does not load the
    // save again.
    if (!callbackSocialDelegate) return;
    DisableButtons();
    Managers::SaveManager::LoadCloudSaveOnDemand(cloudSaveData);
    Continue();
}

void CloudData::LoadCurrentData() {
    if (!callbackSocialDelegate) return;
    DisableButtons();
    Continue();
}

void CloudData::Continue() {
    // The member is emptied before the call, so a continuation that comes back here is not run
    // twice, and one that sets a new callback does not lose it.
    if (const auto continuation = std::exchange(callbackSocialDelegate, nullptr)) continuation();
}

}  // namespace UI::MainScreen::Popups
