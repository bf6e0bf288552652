/*
 * Paints a glyph, a picture or a box in a rectangle, and answers where that shape takes the
 * pointer. Paint snaps the area, limits the painter to the filled part and then picks one of
 * PaintIcon, PaintPicture and PaintBox. Outline serves both the painting and the hit tests, which
 * keeps the two in step. Edges are given to the painter as pairs of a distance inwards from the
 * outline, negative outside it, and an opacity.
 */
#include "engine/ui/image.h"

#include "engine/render/picture.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/text/font.h"

namespace {

constexpr Color ShadowColor{0, 0, 0, 0.55f};

/// The part of a turn, of at most half a circle, between two angles that run clockwise from the top.
ConvexRegion Wedge(Vec2 center, float fromDegrees, float toDegrees) {
    // The direction at a right angle to the ray, on its clockwise side: for 0 degrees the ray
    // points up and this is (1, 0); for 90 it is (0, -1).
    const auto clockwiseOf = [](float degrees) {
        return Vec3{std::cos(degrees * DegreesToRadians), -std::sin(degrees * DegreesToRadians), 0};
    };
    const Vec3 apex{center.x, center.y, 0};
    // Keeps what is clockwise of the first ray and anticlockwise of the second.
    return {{clockwiseOf(fromDegrees), apex}, {-clockwiseOf(toDegrees), apex}};
}

}  // namespace

DEFINE_TYPE(Image) {
    FIELD(picture);
    FIELD(icon);
    FIELD(keepAspect);
    FIELD(slice);
    FIELD(material);
    FIELD(form);
    FIELD(radius);
    FIELD(chamfer);
    FIELD(border);
    FIELD(borderColor);
    FIELD(softness);
    FIELD(shadow);
    FIELD(shade);
    FIELD(shadeSideways);
    FIELD(fill);
    FIELD(fillAmount);
    FIELD(fillStart);
    FIELD(blocksPointer);
    FIELD(alphaHitThreshold);
}

// A picture hides the icon field even if its own icon name is empty; its pixels are drawn then.
const std::string& Image::IconName() const { return picture ? picture->icon : icon; }

BoxShape Image::Outline(Rect area) const { return {area, radius, chamfer}; }

Rect Image::PictureArea(Rect area) const {
    if (!keepAspect || slice > 0) return area;
    const Vec2 size = picture->Size();
    // The smaller scale lets the whole picture fit: 200 by 100 in an area of 100 by 100 becomes
    // 100 by 50. A picture must be set by the time this is reached.
    return Rect::Around(area.Center(), size * std::min(area.Width() / size.x, area.Height() / size.y));
}

bool Image::IsHitAt(Vec2 point, Rect area) const {
    if (alphaHitThreshold <= 0) return true;
    // Boxes and glyphs have no pixels to read here, so the outline decides.
    if (!picture || !picture->icon.empty()) return Outline(area).Contains(point);
    const Rect shown = PictureArea(area);
    // The bounds are checked first, so AlphaAt gets only fractions within the picture.
    return shown.Contains(point) && picture->AlphaAt(shown.FractionOf(point)) >= alphaHitThreshold;
}

bool Image::Blocks(Vec2 point, Rect area) const {
    constexpr float SolidAlpha = 0.5f;
    if (!blocksPointer.value_or(IsBox() && color.a >= SolidAlpha && softness == 0)) return false;
    // A hole blocks everywhere outside its outline, even beyond the area, as that is what it
    // paints.
    return form == Form::Hole ? !Outline(area).Contains(point) : area.Contains(point) && IsHitAt(point, area);
}

bool Image::IsOpaqueAt(Vec2 point, Rect area) const {
    const bool solid = color.a >= 1 && shade.a >= 1 && softness == 0 && fill == Fill::Whole;
    return IsBox() && solid && Outline(area).Contains(point);
}

Brush Image::MakeBrush(Rect area) const {
    return {picture ? color * picture->color : color, area, shade, shadeSideways,
            material ? material->GetFloat("_ShineLocation") : 0};
}

void Image::Paint(Painter& painter, Rect area) {
    if (area.Width() <= 0 || area.Height() <= 0) return;
    // Written as a negation so that NaN paints nothing either.
    if (fill != Fill::Whole && !(fillAmount > 0)) return;
    area = painter.Snap(area);
    // The fill is measured over the whole area, not over the smaller part that keepAspect may
    // leave to a picture.
    if (fill != Fill::Whole && fillAmount < 1) LimitToFill(painter, area);
    if (!IconName().empty()) {
        PaintIcon(painter, area);
    } else if (picture) {
        PaintPicture(painter, PictureArea(area));
    } else {
        PaintBox(painter, area);
    }
}

void Image::LimitToFill(Painter& painter, Rect area) const {
    const auto upTo = [&](Vec3 direction) {
        // Right and Up count from the minimum, Left and Down from the maximum: Left at 0.25 puts
        // the edge at 0.75 and keeps what lies to its right.
        const Vec2 edge = area.PointAt(Vec2::One * (direction.x + direction.y > 0 ? fillAmount : 1 - fillAmount));
        painter.LimitTo({{{-direction, {edge.x, edge.y, 0}}}});
    };
    const float sweep = 360 * fillAmount;
    const auto turnFrom = [&](float start) {
        const float middle = start + sweep / 2;
        // One wedge spans at most half a circle, so the sweep is split: 0.75 from 0 degrees gives
        // 0 to 135 and 135 to 270.
        painter.LimitTo({Wedge(area.Center(), start, middle), Wedge(area.Center(), middle, start + sweep)});
    };
    switch (fill) {
        case Fill::Whole: return;
        case Fill::Right: return upTo(Vec3::Right);
        case Fill::Left: return upTo(Vec3::Left);
        case Fill::Up: return upTo(Vec3::Up);
        case Fill::Down: return upTo(Vec3::Down);
        case Fill::Clockwise: return turnFrom(fillStart);
        // Ends at fillStart instead of beginning there: a quarter from 0 covers -90 to 0.
        case Fill::Anticlockwise: return turnFrom(fillStart - sweep);
    }
}

void Image::PaintIcon(Painter& painter, Rect area) const {
    Font& font = Font::Of(FontStyle::Icons);
    const GlyphStyle glyph{FontStyle::Icons, font.GlyphNamed(IconName()), std::min(area.Width(), area.Height())};
    if (glyph.glyph == 0) return;
    // Moves the pen left by half the advance and down by the icons' middle, both scaled by the
    // size, to centre the glyph.
    const Vec2 pen = area.Center() - Vec2{font.Advance(glyph.glyph) / 2, font.IconMiddle()} * glyph.size;
    if (shadow > 0) painter.Glyph(glyph, pen - Vec2{0, shadow}, {ShadowColor * color});
    if (border > 0) painter.Glyph({glyph.font, glyph.glyph, glyph.size, border}, pen, {BorderColor()});
    painter.Glyph(glyph, pen, MakeBrush(area));
}

void Image::PaintPicture(Painter& painter, Rect area) const {
    Brush brush = MakeBrush(area);
    brush.picture = picture.get();
    if (slice <= 0) {
        // The edge fades over at least one pixel, half of it on each side of the outline.
        const float feather = std::max(softness, painter.Pixel());
        painter.Box(Outline(area), brush, {{-feather / 2, 0}, {feather / 2, 1}});
        return;
    }
    const auto cell = [](Rect whole, Vec2 rim, int column, int row) {
        // Four cuts bound three cells: a rim of 10 in a width of 100 cuts at 0, 10, 90 and 100,
        // and only the middle stretches.
        const std::array cuts{whole.min, whole.min + rim, whole.max - rim, whole.max};
        return Rect{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
    };
    // Limited to half the area, so that opposite rims do not cross when it is small.
    const Vec2 rim = Vec2::One * std::min({slice, area.Width() / 2, area.Height() / 2});
    // As a share of the picture: a slice of 16 in a width of 64 gives 0.25.
    const Vec2 sourceRim{slice / picture->Size().x, slice / picture->Size().y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            painter.Quad(cell(area, rim, column, row), cell({Vec2::Zero, Vec2::One}, sourceRim, column, row), brush);
        }
    }
}

void Image::PaintBox(Painter& painter, Rect area) const {
    constexpr float BeyondAnyScreen = 6000;
    const BoxShape shape = Outline(area);
    const float pixel = painter.Pixel();
    const float half = std::max(softness, pixel) / 2;
    // Rounded to whole pixels, but never thinner than one pixel or than the fade, which keeps the
    // four stops below in order. With a border of 2.3, a pixel of 1 and no softness, the rim is 2
    // and the stops are -0.5, 0.5, 1.5 and 2.5.
    const float rim = std::max({std::round(border / pixel) * pixel, pixel, 2 * half});
    const auto paintRing = [&](const Brush& brush) {
        painter.Box(shape, brush, {{-half, 0}, {half, 1}, {rim - half, 1}, {rim + half, 0}});
    };
    switch (form) {
        case Form::None: return;
        case Form::Ring: return paintRing(MakeBrush(area));
        case Form::Hole: return painter.Box(shape, MakeBrush(area), {{-BeyondAnyScreen, 1}, {-half, 1}, {half, 0}});
        case Form::Box: break;
    }
    if (shadow > 0) {
        // A shadow of 12 lies 4 lower with corners rounder by 6, and fades in from 12 outside its
        // outline to 6 inside.
        const BoxShape below{area.Moved({0, -shadow / 3}), radius + shadow / 2};
        painter.Box(below, {ShadowColor.WithAlpha(ShadowColor.a * color.a)},
                    {{-shadow, 0}, {-shadow / 3, 0.3f}, {shadow / 2, 1}});
    }
    painter.Box(shape, MakeBrush(area), {{-half, 0}, {half, 1}});
    // Painted after the box, so that the border lies on top of its edge.
    if (border > 0) paintRing({BorderColor()});
}
