/*
 * Picks one line at random from a tips asset, split at its newlines, and puts it in a text
 * whenever GetTip is called.
 */
#include "game/core/loading/loading_tip.h"

#include "engine/base/random.h"
#include "engine/ui/text.h"

DEFINE_TYPE(PlayerTips) { FIELD(loadingTips).Required(); }

std::string PlayerTips::GetRandomTip() const {
    const std::vector<std::string> tips = Split(loadingTips, '\n');
    return Random::Pick(tips);
}

DEFINE_TYPE(LoadingTip) {
    FIELD(tipText).Required();
    FIELD(playerTips).Required();
}

void LoadingTip::GetTip() { tipText->SetText(playerTips->GetRandomTip()); }
