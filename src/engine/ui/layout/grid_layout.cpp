/*
 * Measures and places children in equal cells; ColumnsFor picks the row length for both tasks, so
 * they agree for the same width.
 */
#include "engine/ui/layout/grid_layout.h"

DEFINE_TYPE(GridLayout) {
    FIELD(cell);
    FIELD(columns);
    FIELD(rows);
}

int32_t GridLayout::ColumnsFor(int32_t count, float width) const {
    constexpr float Slack = 0.01f;
    if (columns > 0) return columns;
    // Each cell but the last brings a gap, so the room is counted with one gap extra: a width of
    // 632 with cells of 200 and gaps of 16 gives 648 / 216 = 3. Slack keeps rounding errors from
    // losing a column.
    const int32_t wanted = rows > 0 ? (count + rows - 1) / rows : ToInt((width + spacing + Slack) / (cell.x + spacing));
    // At least 1 even for a width below one cell, since the callers divide by this.
    return std::max(1, std::min(wanted, count));
}

Vec2 GridLayout::ExtentOf(int32_t count, float width) const {
    if (count == 0) return Vec2::Zero;
    const int32_t perRow = ColumnsFor(count, width);
    const int32_t rows = (count + perRow - 1) / perRow;
    const Vec2 cells{static_cast<float>(perRow), static_cast<float>(rows)};
    return cells * (cell + Vec2::One * spacing) - Vec2::One * spacing;
}

float GridLayout::WidthOf(const Items& items) const { return ExtentOf(Count(items), INFINITY).x; }

float GridLayout::HeightOf(const Items& items, float width) const { return ExtentOf(Count(items), width).y; }

void GridLayout::Distribute(const Items& items, Rect area) const {
    const int32_t perRow = ColumnsFor(Count(items), area.Width());
    const Vec2 extent = ExtentOf(Count(items), area.Width());
    // Y points up, so this is the lower left corner of the top row's first cell, and later rows
    // subtract from it.
    const Vec2 first = area.min + (area.Size() - extent) * AlignFraction() + Vec2{0, extent.y - cell.y};
    for (int32_t index = 0; index < Count(items); ++index) {
        const int32_t row = index / perRow, column = index % perRow;
        const Vec2 corner = first + Vec2{column * (cell.x + spacing), -row * (cell.y + spacing)};
        items[index]->Arrange({corner, corner + cell});
    }
}
