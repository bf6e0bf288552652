#pragma once

#include "engine/ui/layout/layout_group.h"

/// Places children in cells of one size, row by row.
class GridLayout : public LayoutGroup {
    DECLARE_TYPE(GridLayout, LayoutGroup);

public:
    Vec2 cell{200, 200};
    /// With neither of these, a row holds as many as fit.
    int32_t columns = 0;
    int32_t rows = 0;

private:
    float WidthOf(const Items& items) const override;
    float HeightOf(const Items& items, float width) const override;
    void Distribute(const Items& items, Rect area) const override;

    int32_t ColumnsFor(int32_t count, float width) const;
    Vec2 ExtentOf(int32_t count, float width) const;
};
