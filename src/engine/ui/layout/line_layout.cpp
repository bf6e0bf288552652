/*
 * Places children one after another along a row or a column. Each child is turned into a Wish,
 * Share fits the wishes along the line to the room, and Distribute aligns what is left over.
 * Widths are settled before heights, because the height of text or of a nested layout is asked for
 * at a given width. Measuring recurses: a wish may ask LayoutGroup for a child's content, which
 * leads back here when that child is itself a row or column.
 */
#include "engine/ui/layout/line_layout.h"

#include "engine/ui/layout/size_fitter.h"

DEFINE_TYPE(RowLayout) {}
DEFINE_TYPE(ColumnLayout) {}

namespace {

using Items = std::vector<Ref<UiRect>>;

/// What a child asks for on one axis.
struct Wish {
    float length = 0;
    float grow = 0;
    bool fixed = false;

    // Used across the line, where a length taken from content does not count: only a fixed one
    // holds against the room.
    float Within(float room) const { return fixed ? length : room; }
};

Wish WishFor(const UiRect& item, std::optional<float> content) {
    if (item.grow > 0 || !content) return {0, item.grow > 0 ? item.grow : 1, false};
    return {*content, 0, false};
}

Wish WidthWish(const UiRect& item) {
    // The order decides: a fitter wins over an own width, which wins over content.
    if (const auto fitter = item.Get<SizeFitter>(); fitter && fitter->FitsWidth()) return {fitter->Fit({}).x, 0, true};
    if (item.HasOwnWidth()) return {item.SizeDelta().x, 0, true};
    return WishFor(item, LayoutGroup::ContentWidth(*item.Node()));
}

Wish HeightWish(const UiRect& item, float width) {
    if (const auto fitter = item.Get<SizeFitter>(); fitter && fitter->FitsHeight()) {
        return {fitter->Fit({width, 0}).y, 0, true};
    }
    if (item.HasOwnHeight()) return {item.SizeDelta().y, 0, true};
    return WishFor(item, LayoutGroup::ContentHeight(*item.Node(), width));
}

std::vector<Wish> RowWishes(const Items& items) {
    std::vector<Wish> wishes;
    // Growing is tested first, so along the line it overrides even a fitter or an own width.
    for (const Ref<UiRect>& item : items) wishes.push_back(item->grow > 0 ? Wish{0, item->grow} : WidthWish(*item));
    return wishes;
}

std::vector<Wish> ColumnWishes(const Items& items, float width) {
    std::vector<Wish> wishes;
    for (const Ref<UiRect>& item : items) {
        wishes.push_back(item->grow > 0 ? Wish{0, item->grow} : HeightWish(*item, WidthWish(*item).Within(width)));
    }
    return wishes;
}

float Total(const std::vector<Wish>& wishes, float spacing) {
    // Starts one gap short, as n children have n - 1 gaps: three of 100 with spacing 16 make 332.
    float total = wishes.empty() ? 0 : -spacing;
    for (const Wish& wish : wishes) total += wish.length + spacing;
    return total;
}

/// Spare room goes to those that grow; missing room is taken from those without a length of their own.
std::vector<Wish> Share(std::vector<Wish> wishes, float room, float spacing) {
    // Lengths of 100 (fixed), 150 and 50 with spacing 16 total 332. In a room of 232 the missing
    // 100 is split 3 to 1 between the last two, giving 100, 75 and 25.
    const float spare = room - Total(wishes, spacing);
    const auto weight = [&](const Wish& wish) { return spare >= 0 ? wish.grow : wish.fixed ? 0 : wish.length; };
    float weights = 0;
    for (const Wish& wish : wishes) weights += weight(wish);
    // No child can give or take, so the lengths stay and Distribute aligns the difference. This
    // also avoids dividing by zero.
    if (weights <= 0) return wishes;
    for (Wish& wish : wishes) wish.length = std::max(0.0f, wish.length + spare * weight(wish) / weights);
    return wishes;
}

}  // namespace

float RowLayout::WidthOf(const Items& items) const { return Total(RowWishes(items), spacing); }

float RowLayout::HeightOf(const Items& items, float width) const {
    // The same sharing as in Distribute, so that heights are measured at the widths the children
    // will get.
    const std::vector<Wish> widths = Share(RowWishes(items), width, spacing);
    float tallest = 0;
    for (size_t i = 0; i < items.size(); ++i)
        tallest = std::max(tallest, HeightWish(*items[i], widths[i].length).length);
    return tallest;
}

void RowLayout::Distribute(const Items& items, Rect area) const {
    const std::vector<Wish> widths = Share(RowWishes(items), area.Width(), spacing);
    float left = area.min.x + (area.Width() - Total(widths, spacing)) * AlignFraction().x;
    for (size_t i = 0; i < items.size(); ++i) {
        const Vec2 size{widths[i].length, HeightWish(*items[i], widths[i].length).Within(area.Height())};
        const Vec2 corner{left, area.min.y + (area.Height() - size.y) * AlignFraction().y};
        items[i]->Arrange({corner, corner + size});
        left += size.x + spacing;
    }
}

float ColumnLayout::WidthOf(const Items& items) const {
    float widest = 0;
    for (const Ref<UiRect>& item : items) widest = std::max(widest, WidthWish(*item).length);
    return widest;
}

float ColumnLayout::HeightOf(const Items& items, float width) const {
    return Total(ColumnWishes(items, width), spacing);
}

void ColumnLayout::Distribute(const Items& items, Rect area) const {
    const std::vector<Wish> heights = Share(ColumnWishes(items, area.Width()), area.Height(), spacing);
    // Y points up, so the column fills downwards: with 200 left over and Center, it starts 100
    // below the area's top.
    float top = area.max.y - (area.Height() - Total(heights, spacing)) * (1 - AlignFraction().y);
    for (size_t i = 0; i < items.size(); ++i) {
        const Vec2 size{WidthWish(*items[i]).Within(area.Width()), heights[i].length};
        const Vec2 corner{area.min.x + (area.Width() - size.x) * AlignFraction().x, top - size.y};
        items[i]->Arrange({corner, corner + size});
        top -= size.y + spacing;
    }
}
