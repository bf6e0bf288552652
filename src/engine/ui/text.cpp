/*
 * Lays out, fits and paints a string in a rectangle. Layout turns the string into letters measured
 * in ems, FitInto breaks them into lines and shrinks them to the room, and InkArea places the
 * block. Both results are kept until their inputs change. PaintLines and EndOfText read `fitted`
 * directly, so they must call InkArea first.
 */
#include "engine/ui/text.h"

#include "engine/ui/paint/painter.h"
#include "engine/ui/text/font.h"

namespace {

constexpr float Unlimited = 1e9f;
// Rounding must not wrap or shrink a text that was given exactly its preferred size.
constexpr float Slack = 0.1f;
constexpr float SmallestFit = 0.5f;
constexpr float FitStep = 0.95f;

template <class Alignment>
float FractionFor(Alignment alignment) {
    // Relies on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

DEFINE_TYPE(Text) {
    FIELD(text).Main();
    FIELD(size);
    FIELD(font);
    FIELD(align);
    FIELD(verticalAlign);
    FIELD(wrap);
    FIELD(fit);
    FIELD(markup);
    FIELD(outline);
    FIELD(outlineColor);
    OPERATION(SetText);
}

const TextLayout& Text::Layout() {
    // The fields are public and change without notice, so they are compared at each use. Fitted
    // lines hold indexes into the old letters and must be dropped with them.
    if (!laidOutFor || laidOutFor->first != text || laidOutFor->second != font) {
        laidOutFor = {text, font};
        layout.Set(text, font, markup);
        fitted = {};
    }
    return layout;
}

float Text::LineHeight() const { return font == FontStyle::Heading ? 1.0f : 1.2f; }

std::vector<TextLine> Text::Break(float width, float atSize) {
    // Pixels become ems here: 200 pixels at size 32 are about 6.25 ems.
    return Layout().Break(wrap ? (width + Slack) / atSize : Unlimited);
}

float Text::PreferredWidth() { return TextLayout::WidthOf(Layout().Break(Unlimited)) * size; }

float Text::PreferredHeight(float width) { return Break(width, size).size() * LineHeight() * size; }

const Text::Fitted& Text::FitInto(Vec2 room) {
    // Comes before the comparison because it drops `fitted` when the text has changed; otherwise
    // lines of the old text could be returned.
    Layout();
    if (fitted.room == room && fitted.wantedSize == size) return fitted;
    const auto fits = [&] {
        // The space above the first line and below the last may overhang.
        const float height = (fitted.lines.size() - 1) * LineHeight() + 1;
        // Two lines of height 1.2 thus count as 2.2 ems, against 2.4 in PreferredHeight.
        return TextLayout::WidthOf(fitted.lines) * fitted.size <= room.x + Slack &&
               height * fitted.size <= room.y + Slack;
    };
    fitted = {room, size, size, Break(room.x, size)};
    // Each step breaks the lines anew, as smaller letters may need fewer of them. Size 32 goes
    // down to about 16.4 in at most 13 steps; what still does not fit overflows.
    while (fit && !fits() && fitted.size * FitStep > size * SmallestFit) {
        fitted.size *= FitStep;
        fitted.lines = Break(room.x, fitted.size);
    }
    return fitted;
}

Rect Text::InkArea(Rect area) {
    const Fitted& block = FitInto(area.Size());
    const Vec2 extent = Vec2{TextLayout::WidthOf(block.lines), block.lines.size() * LineHeight()} * block.size;
    // The y axis points up, so the vertical fraction is reversed: Top puts all the spare height
    // below the block.
    const Vec2 corner = area.min + (area.Size() - extent) * Vec2{FractionFor(align), 1 - FractionFor(verticalAlign)};
    return {corner, corner + extent};
}

Vec2 Text::EndOfText(Rect area) {
    const Rect ink = InkArea(area);
    const float width = fitted.lines.back().width * fitted.size;
    return ink.min + Vec2{(ink.Width() - width) * FractionFor(align) + width, LineHeight() * fitted.size / 2};
}

void Text::Paint(Painter& painter, Rect area) {
    if (text.empty() || !(size > 0)) return;
    // The outline of the whole text goes first, so that it does not cover neighbouring letters.
    if (outline > 0) PaintLines(painter, area, true);
    PaintLines(painter, area, false);
}

void Text::PaintLines(Painter& painter, Rect area, bool asOutline) {
    const Rect ink = InkArea(area);
    const float em = fitted.size;
    const float capHeight = Font::Of(font).CapHeight();
    const float iconLift = (capHeight / 2 - Font::Of(FontStyle::Icons).IconMiddle()) * em;
    // Centres the capitals in the line: with a line height of 1.2 and capitals of 0.7, the
    // baseline lies 0.95 em below the top, which leaves 0.25 above and below them.
    Vec2 pen{0, ink.max.y - (LineHeight() + capHeight) / 2 * em};
    for (const TextLine& line : fitted.lines) {
        pen.x = ink.min.x + (ink.Width() - line.width * em) * FractionFor(align);
        for (const Letter& letter : std::span(layout.Letters()).subspan(line.begin, line.end - line.begin)) {
            // The text's alpha is multiplied in when the glyph is painted, so its own colour
            // enters here with alpha 1, or it would fade twice.
            const Color own = asOutline ? outlineColor : letter.color.value_or(color.WithAlpha(1));
            const Vec2 at = pen + Vec2{0, letter.font == FontStyle::Icons ? iconLift : 0};
            painter.Glyph({letter.font, letter.glyph, em, asOutline ? outline : 0}, at,
                          {own.WithAlpha(own.a * color.a)});
            pen.x += letter.advance * em;
        }
        pen.y -= LineHeight() * em;
    }
}
