#include "engine/ui/layout/size_fitter.h"

#include "engine/ui/layout/layout_group.h"

DEFINE_TYPE(SizeFitter) {
    type.Needs<UiRect>();
    FIELD(fits).Main();
    FIELD(minimum);
}

Vec2 SizeFitter::Fit(Vec2 size) const {
    if (FitsWidth()) size.x = std::max(minimum.x, LayoutGroup::ContentWidth(*Node()).value_or(size.x));
    if (FitsHeight()) size.y = std::max(minimum.y, LayoutGroup::ContentHeight(*Node(), size.x).value_or(size.y));
    return size;
}
