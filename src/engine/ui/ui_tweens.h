#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"

// What a tween can change of the interface, beside ColorOf and AlphaOf for images and texts.

inline Property<Vec2> AnchoredPositionOf(Ref<UiRect> rect) {
    return PropertyOf(rect, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition);
}
inline Property<Vec2> SizeOf(Ref<UiRect> rect) { return PropertyOf(rect, &UiRect::Size, &UiRect::SetSize); }
inline Property<float> FillOf(Ref<Image> image) { return FieldOf<float>(image, "fillAmount"); }
inline Property<float> GroupAlphaOf(Ref<CanvasGroup> group) { return FieldOf<float>(group, "alpha"); }
inline Property<float> ValueOf(Ref<Slider> slider) { return PropertyOf(slider, &Slider::Value, &Slider::SetValue); }
