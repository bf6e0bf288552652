/*
 * Writes the passes left into a label and can punch the node's scale as it does so.
 */
#include "game/battle/flow/goals/pass_limit_ui.h"

#include "engine/animation/tween.h"
#include "engine/ui/text.h"

DEFINE_TYPE(PassLimitUI) {
    FIELD(text).Required();
    FIELD(punchMultiplier);
    FIELD(punchDuration);
    FIELD(punchVibration);
    FIELD(punchElasticity);
    OPERATION(UpdateDisplay);
    OPERATION(UpdateDisplayWithPunch);
}

void PassLimitUI::UpdateDisplay(int32_t passesLeft) { text->SetText(std::to_string(passesLeft)); }

void PassLimitUI::UpdateDisplayWithPunch(int32_t passesLeft) {
    // A punch cut short leaves the node at an in-between size, so the old tween is stopped and the
    // scale put back before a new one starts.
    Tween::KillAll(Node());
    Node()->SetLocalScale(originalScale);
    UpdateDisplay(passesLeft);
    Tween::Punch(ScaleOf(Node()), Node()->WorldScale() * punchMultiplier, punchDuration, punchVibration,
                 punchElasticity);
}
