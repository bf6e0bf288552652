/*
 * Turns the pointer's place in the node's rectangle into a deflection at most 1 long, and moves
 * the knob to match.
 */
#include "engine/ui/controls/joystick.h"

DEFINE_TYPE(Joystick) {
    type.Needs<UiRect>();
    FIELD(knob);
    FIELD(deflection).RunTime();
}

void Joystick::OnDrag(const PointerEvent& event) {
    const Ref<UiRect> base = UiRect::Of(Node());
    const std::optional<Vec2> point = base->ScreenToLocal(event.position);
    if (!point) return;
    // Maps a fraction of 0 to 1 onto -1 to 1, so 0.75 gives 0.5.
    const Vec2 reach = base->LocalRect().FractionOf(*point) * 2 - Vec2::One;
    Deflect(reach.Length() > 1 ? reach.Normalized() : reach);
}

void Joystick::Deflect(Vec2 to) {
    deflection = to;
    if (knob) knob->SetAnchoredPosition(to * UiRect::Of(Node())->Size() / 2);
}
