/*
 * Lights the chosen stars and records that the player has answered, whether by confirming or by
 * closing.
 */
#include "game/online/social/rate_game_panel.h"

#include "game/online/analytics/analytic_controls.h"
#include "game/ui/framework/popup_manager.h"
#include "platform/storage/preferences.h"

namespace {
// Both ways out write the same value, so the second write on the confirm path changes nothing.
void MarkAnswered() { platform::Preferences::SetString("RateGame", "rate"); }
}  // namespace

DEFINE_TYPE(RateGamePanel) {
    FIELD(ConfirmButton).Required();
    FIELD(CloseButton);
    FIELD(Stars).Required();
    OPERATION(ClickRateButton);
    OPERATION(ClosePanel);
    OPERATION(RateWithStar);
}

void RateGamePanel::OnEnable() {
    ConfirmButton->onClick.Subscribe(this, [this] { ClickRateButton(); });
}

void RateGamePanel::OnDisable() {
    if (ConfirmButton) ConfirmButton->onClick.UnsubscribeAll();
}

// Each star is turned off first, so a lower choice clears a higher one: with five stars, 4 lights
// all and a following 1 leaves only stars 0 and 1. A negative value lights none.
void RateGamePanel::RateWithStar(int32_t starValue) {
    const auto& stars = Stars->Children();
    for (int32_t i = 0; i < static_cast<int32_t>(stars.size()); ++i) {
        stars[i]->SetActive(false);
        if (i <= starValue) stars[i]->SetActive(true);
    }
}

void RateGamePanel::ClickRateButton() {
    MarkAnswered();
    ConfirmButton->onClick.UnsubscribeAll();
    ClosePanel();
}

void RateGamePanel::ClosePanel() {
    MarkAnswered();
    UI::MainScreen::Popups::PopupManager::Instance()->ClosePopup();
}
