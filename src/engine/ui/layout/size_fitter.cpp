/*
 * Computes the size a node should take from its content, raised to a minimum that can include the
 * parent's size.
 */
#include "engine/ui/layout/size_fitter.h"

#include "engine/ui/layout/layout_group.h"

DEFINE_TYPE(SizeFitter) {
    type.Needs<UiRect>();
    FIELD(fits).Main();
    FIELD(minimum);
    FIELD(atLeastParent);
}

Vec2 SizeFitter::Fit(Vec2 size) const {
    const Vec2 least = Least();
    // Width goes first, because the height is measured at the width chosen here. Without content
    // the given size stands, still raised to the least.
    if (FitsWidth()) size.x = std::max(least.x, LayoutGroup::ContentWidth(*Node()).value_or(size.x));
    if (FitsHeight()) size.y = std::max(least.y, LayoutGroup::ContentHeight(*Node(), size.x).value_or(size.y));
    return size;
}

Vec2 SizeFitter::Least() const {
    const Ref<SceneNode> parent = Node()->Parent();
    const Ref<UiRect> frame = atLeastParent && parent ? parent->Get<UiRect>() : Ref<UiRect>();
    if (!frame) return minimum;
    const Vec2 parentSize = frame->LaidOutRect().Size();
    return {std::max(minimum.x, parentSize.x), std::max(minimum.y, parentSize.y)};
}
