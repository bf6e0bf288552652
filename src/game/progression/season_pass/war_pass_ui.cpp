/*
 * Builds the season pass screen each time it is enabled and takes the cards down again when it is
 * disabled. The cards are made anew on each opening, so they show the XP and claims of that
 * moment.
 */
#include "game/progression/season_pass/war_pass_ui.h"

#include <fmt/format.h>

#include "engine/ui/text.h"
#include "game/progression/season_pass/war_pass_data.h"
#include "game/progression/season_pass/war_pass_ui_data.h"
#include "game/progression/season_pass/warpass_manager.h"
#include "game/ui/framework/popup_manager.h"

DEFINE_TYPE(WarPassUI) {
    FIELD(rewardTemplate).Required();
    FIELD(scrollArea).Required();
    FIELD(currentXp).Required();
    OPERATION(Close);
}

void WarPassUI::OnEnable() {
    const Ref<WarpassManager> pass = WarpassManager::Instance();
    currentXp->SetText(fmt::format("{} XP / {} XP", pass->GetCurrentWarpassXP(), WarpassManager::MaxXP()));
    for (const WarpassObjective& step : pass->WarPassDataList()->warpassObjective) {
        const Ref<SceneNode> card = Instantiate(rewardTemplate, scrollArea);
        const auto view = card->Get<WarPassUIData>();
        // The step must be set first, because SetCards reads it.
        view->SetItem(step);
        view->SetCards();
        cards.push_back(card);
    }
}

void WarPassUI::OnDisable() {
    for (const Ref<SceneNode>& card : cards)
        if (card) card->Destroy();
    // Emptied so that the next OnEnable starts without handles to destroyed cards.
    cards.clear();
}

void WarPassUI::Close() { UI::MainScreen::Popups::PopupManager::Instance()->ClosePopup(); }
