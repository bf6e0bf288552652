#pragma once

#include "engine/ui/ui_rect.h"

/// Places the active children of its node.
class LayoutGroup : public Component {
    DECLARE_TYPE(LayoutGroup, Component);

public:
    enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    /// The room that a node's layout or text needs; nothing when it has neither.
    static std::optional<float> ContentWidth(SceneNode& node);
    static std::optional<float> ContentHeight(SceneNode& node, float width);

    void Arrange(Rect area);
    /// Lays out now, instead of at the frame's end.
    void Rebuild() { UiRect::Of(Node())->RebuildLayout(); }

    float spacing = 16;
    /// At the sides, and above and below.
    Vec2 padding;
    Align align = Align::Center;

protected:
    using Items = std::vector<Ref<UiRect>>;

    /// From (0, 0) for the bottom left to (1, 1) for the top right.
    Vec2 AlignFraction() const;

private:
    Items CollectItems() const;
    virtual float WidthOf(const Items& items) const = 0;
    virtual float HeightOf(const Items& items, float width) const = 0;
    virtual void Distribute(const Items& items, Rect area) const = 0;
};
