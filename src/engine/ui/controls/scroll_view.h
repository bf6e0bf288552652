#pragma once

#include "engine/ui/pointer/pointer_handler.h"
#include "engine/ui/ui_rect.h"

/// Moves content that is larger than its parent, by drag or wheel, along one axis.
class ScrollView : public Component, public DragHandler {
    DECLARE_TYPE(ScrollView, Component);

public:
    /// From 0, with the top or left of the content in view, to 1.
    float Position() const;
    void SetPosition(float fraction);
    /// How much of the content is in view, up to 1.
    float VisibleShare() const;

    Ref<UiRect> content;
    bool horizontal = false;
    /// Each step of a drag over the list, whether or not the content can move.
    Binding<> onDrag;

private:
    void OnLateFrame() override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { dragged = false; }
    bool OnWheel(float notches) override;

    Ref<UiRect> Viewport() const { return UiRect::Of(content->Node()->Parent()); }
    float Along(Vec2 v) const { return horizontal ? v.x : v.y; }
    float Overflow() const;
    float Offset() const;
    void ScrollTo(float offset);

    /// Units a second, towards the content's end.
    float speed = 0;
    bool dragged = false;
};

/// Shows where a scroll view stands, and moves it when dragged; it hides while all the content is in view.
class Scrollbar : public Component, public PointerHandler, public DragHandler {
    DECLARE_TYPE(Scrollbar, Component);

public:
    float Value() const { return view->Position(); }
    void SetValue(float fraction) { view->SetPosition(fraction); }

private:
    void OnLateFrame() override;
    bool TakesPointer() const override { return handle->Node()->IsActiveSelf(); }
    bool TakesDrags() const override { return TakesPointer(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    Ref<ScrollView> view;
    Ref<UiRect> handle;
};
