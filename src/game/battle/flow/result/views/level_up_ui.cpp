/*
 * Fills the level-up panel from the current rank and then shows it. The rank must already have
 * advanced: at level 5 the panel reads 5 and, as the old level, 4.
 */
#include "game/battle/flow/result/views/level_up_ui.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progression/ranks/ranked_manager.h"

DEFINE_TYPE(LevelUpUI) {
    FIELD(NewRankImage).Required();
    FIELD(Level).Required();
    FIELD(OldLevel).Required();
}

void LevelUpUI::Show() {
    const auto ranks = Managers::RankedManager::Instance();
    const int32_t number = ranks->GetCurrentRanked()._levelNo;
    NewRankImage->picture = ranks->CurrentRankedImage();
    Level->SetText(std::to_string(number));
    OldLevel->SetText(std::to_string(number - 1));
    Node()->SetActive(true);
}
