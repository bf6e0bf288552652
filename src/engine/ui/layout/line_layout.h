#pragma once

#include "engine/ui/layout/layout_group.h"

// Along the line a child has its own length, else that of its text or layout, else a share of the room that is left.
// Across the line it has its own, else all there is.

/// Places children from left to right.
class RowLayout : public LayoutGroup {
    DECLARE_TYPE(RowLayout, LayoutGroup);

    float WidthOf(const Items& items) const override;
    float HeightOf(const Items& items, float width) const override;
    void Distribute(const Items& items, Rect area) const override;
};

/// Places children from top to bottom.
class ColumnLayout : public LayoutGroup {
    DECLARE_TYPE(ColumnLayout, LayoutGroup);

    float WidthOf(const Items& items) const override;
    float HeightOf(const Items& items, float width) const override;
    void Distribute(const Items& items, Rect area) const override;
};
