/*
 * Moves content inside its parent through ScrollTo, which keeps the offset between 0 and Overflow;
 * the wheel, drags, the glide and the scrollbar all end there. A drag also builds up a speed,
 * which OnLateFrame spends as a glide once the pointer lets go. The scrollbar stores no position:
 * it places its handle from the view in each late frame and writes fractions back to it.
 */
#include "engine/ui/controls/scroll_view.h"

namespace {

constexpr float UnitsPerNotch = 120;
constexpr float SpeedKeptEachSecond = 0.02f;
constexpr float SlowestGlide = 20;

}  // namespace

DEFINE_TYPE(ScrollView) {
    type.Needs<UiRect>();
    FIELD(content).Required();
    FIELD(horizontal);
    FIELD(onDrag);
    OPERATION(SetPosition);
}

float ScrollView::Overflow() const { return std::max(0.0f, Along(content->Size() - Viewport()->Size())); }

// The distance between the leading edges, left or top, of view and content: 0 when they meet,
// growing as the content moves left or up.
float ScrollView::Offset() const {
    const Rect view = Viewport()->LocalRect();
    const Rect local = content->LocalRect();
    const Rect placed = local.Moved(content->Node()->LocalPosition().XY());
    return horizontal ? view.min.x - placed.min.x : placed.max.y - view.max.y;
}

void ScrollView::ScrollTo(float offset) {
    constexpr float Unnoticeable = 0.01f;
    const float step = Clamp(offset, 0.0f, Overflow()) - Offset();
    if (std::abs(step) < Unnoticeable) return;
    content->SetAnchoredPosition(content->AnchoredPosition() + (horizontal ? Vec2{-step, 0} : Vec2{0, step}));
}

float ScrollView::Position() const { return InverseLerp(0, Overflow(), Offset()); }

void ScrollView::SetPosition(float fraction) {
    speed = 0;
    ScrollTo(fraction * Overflow());
}

float ScrollView::VisibleShare() const {
    return Overflow() > 1 ? Along(Viewport()->Size()) / Along(content->Size()) : 1;
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    // Runs at zero speed too, since the clamp brings the content back into range after a change of
    // size.
    ScrollTo(Offset() + (dragged ? 0 : speed * seconds));
    // A finger that rests before it lets go throws nothing.
    speed *= dragged ? 0.5f : std::pow(SpeedKeptEachSecond, seconds);
    if (std::abs(speed) < SlowestGlide) speed = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    onDrag.Raise();
    const float pixelsPerUnit = Node()->WorldScale().x;
    if (event.delta == Vec2::Zero || pixelsPerUnit == 0) return;
    const float step = (horizontal ? -event.delta.x : event.delta.y) / pixelsPerUnit;
    ScrollTo(Offset() + step);
    dragged = true;
    // OnLateFrame halves the speed while dragging, so one event a frame at a steady v settles at
    // v: (v + v) / 2.
    if (Time::UnscaledDelta() > 0) speed += step / Time::UnscaledDelta();
}

bool ScrollView::OnWheel(float notches) {
    speed = 0;
    ScrollTo(Offset() - notches * UnitsPerNotch);
    return Overflow() > 0;
}

DEFINE_TYPE(Scrollbar) {
    type.Needs<UiRect>();
    FIELD(view).Required();
    FIELD(handle).Required();
}

void Scrollbar::OnLateFrame() {
    const float share = view->VisibleShare();
    // With a share of 0.25 and a value of 1, the handle runs from 0.75 to 1.
    const float start = Value() * (1 - share);
    handle->Node()->SetActive(share < 1);
    if (view->horizontal) {
        handle->SetAnchors({start, 0}, {start + share, 1});
    } else {
        handle->SetAnchors({0, 1 - start - share}, {1, 1 - start});
    }
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    const Ref<UiRect> track = UiRect::Of(Node());
    const std::optional<Vec2> point = track->ScreenToLocal(event.position);
    if (!point) return;
    const Vec2 fraction = track->LocalRect().FractionOf(*point);
    const float halfHandle = view->VisibleShare() / 2;
    // Centres the handle on the pointer: with a share of 0.5, a fraction of 0.25 gives 0 and 0.75
    // gives 1.
    SetValue(InverseLerp(halfHandle, 1 - halfHandle, view->horizontal ? fraction.x : 1 - fraction.y));
}
