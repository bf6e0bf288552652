/*
 * Measures and arranges a node's children: the static methods report sizes with padding included,
 * Arrange hands the area inside the padding to the subclass, and both start from the list that
 * CollectItems makes.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/ui/text.h"

DEFINE_TYPE(LayoutGroup) {
    type.Needs<UiRect>();
    FIELD(spacing).Main();
    FIELD(padding);
    FIELD(align);
    OPERATION(Rebuild);
}

std::optional<float> LayoutGroup::ContentWidth(SceneNode& node) {
    if (const auto layout = node.Get<LayoutGroup>())
        return layout->WidthOf(layout->CollectItems()) + 2 * layout->padding.x;
    if (const auto text = node.Get<Text>()) return text->PreferredWidth();
    return std::nullopt;
}

std::optional<float> LayoutGroup::ContentHeight(SceneNode& node, float width) {
    if (const auto layout = node.Get<LayoutGroup>()) {
        // Padding comes off the width before measuring and goes onto the height afterwards, to
        // match the area that Arrange passes on.
        return layout->HeightOf(layout->CollectItems(), width - 2 * layout->padding.x) + 2 * layout->padding.y;
    }
    if (const auto text = node.Get<Text>()) return text->PreferredHeight(width);
    return std::nullopt;
}

void LayoutGroup::Arrange(Rect area) { Distribute(CollectItems(), area.Shrunk(padding)); }

Vec2 LayoutGroup::AlignFraction() const {
    const auto index = static_cast<int>(align);
    // Relies on Align being listed in rows of three from the top: Right is 5, so row 1 and column
    // 2 give (1, 0.5).
    const int row = index / 3, column = index % 3;
    return {column / 2.0f, (2 - row) / 2.0f};
}

LayoutGroup::Items LayoutGroup::CollectItems() const {
    Items items;
    for (const Ref<SceneNode>& child : Node()->Children()) {
        // Skipped children leave no gap, because sizes and positions come from this list alone.
        if (!child->IsActiveSelf() || child->IsBeingDestroyed()) continue;
        if (const Ref<UiRect> rect = UiRect::Of(child); !rect->ignoreLayout) items.push_back(rect);
    }
    return items;
}
