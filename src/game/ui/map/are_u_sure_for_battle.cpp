#include "game/ui/map/are_u_sure_for_battle.h"

#include "engine/ui/controls/button.h"

DEFINE_TYPE(AreUSureForBattle) { FIELD(ContinueButton).Required(); }

void AreUSureForBattle::AddListenerContinueButton(std::function<void()> openMission) {
    ContinueButton->onClick.Subscribe(this, std::move(openMission));
}
