/*
 * Turns a UTF-8 string into letters with face, glyph, advance and colour, then finds where lines
 * break. Set walks the string, hands tags to ReadTag and characters to Add, and carries the
 * current style along in a Pen. Break leaves the letters as they are, so one Set serves many
 * widths. Lines are indexes into the letters and lose their meaning at the next Set.
 */
#include "engine/ui/text/text_layout.h"

#include "engine/data/palette.h"
#include "engine/ui/text/font.h"

#include <algorithm>

namespace {

// Differs from a space and a line feed, so an icon wraps like a letter of a word.
constexpr char32_t IconCharacter = 0xFFFC;
// The heading face is drawn tight for posters, and clots at the sizes of an interface.
constexpr float HeadingTracking = 0.025f;

bool IsContinuation(char byte) { return (static_cast<uint8_t>(byte) & 0xC0) == 0x80; }

char32_t Decode(std::string_view bytes) {
    const auto lead = static_cast<uint8_t>(bytes.front());
    if (bytes.size() == 1) return lead;
    // Keeps the payload bits of the lead byte, four for a character of three bytes. E2 82 AC gives
    // 2, then 82, then 20AC, the euro sign.
    char32_t character = lead & (0x7F >> bytes.size());
    for (const char byte : bytes.substr(1)) character = character << 6 | (byte & 0x3F);
    return character;
}

}  // namespace

// Counts the first byte whatever it is, so Set moves forward even through malformed text.
size_t FirstCharacterSize(std::string_view text) {
    constexpr size_t LongestCharacter = 4;
    size_t size = 1;
    while (size < std::min(text.size(), LongestCharacter) && IsContinuation(text[size])) ++size;
    return size;
}

// The style in force while a string is read. Colours form a stack, so a closing tag brings back
// the one around it.
struct TextLayout::Pen {
    FontStyle font;
    bool bold = false;
    std::vector<Color> colors;

    // Body is the one face that bold changes.
    FontStyle Face() const { return bold && font == FontStyle::Body ? FontStyle::Bold : font; }
    std::optional<Color> Tint() const { return colors.empty() ? std::nullopt : std::optional(colors.back()); }
};

void TextLayout::Set(std::string_view text, FontStyle font, bool markup) {
    letters.clear();
    plain.clear();
    Pen pen{font, false, {}};
    while (!text.empty()) {
        const size_t tagEnd = markup && text.front() == '<' ? text.find('>') : std::string_view::npos;
        // A `<` without a `>`, or with a tag that ReadTag refuses, falls through and is shown as
        // typed.
        if (tagEnd != std::string_view::npos && ReadTag(text.substr(1, tagEnd - 1), pen)) {
            text.remove_prefix(tagEnd + 1);
            continue;
        }
        const std::string_view bytes = text.substr(0, FirstCharacterSize(text));
        text.remove_prefix(bytes.size());
        // Dropped so that a carriage return with a line feed makes one break.
        if (bytes == "\r") continue;
        Add(Decode(bytes), pen);
        plain += bytes;
    }
}

bool TextLayout::ReadTag(std::string_view tag, Pen& pen) {
    const size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    std::string value(equals == std::string_view::npos ? "" : tag.substr(equals + 1));
    // Lets a value stand in quotes or without them.
    std::erase(value, '"');

    if (name == "color") {
        const std::optional<Color> color = ColorNamed(value);
        if (!color) return false;
        pen.colors.push_back(*color);
    } else if (name == "/color") {
        if (!pen.colors.empty()) pen.colors.pop_back();
    } else if (name == "b" || name == "/b") {
        pen.bold = name == "b";
    } else if (name == "br") {
        Add('\n', pen);
        plain += '\n';
    } else if (name == "icon") {
        const uint32_t glyph = Font::Of(FontStyle::Icons).GlyphNamed(value);
        // An unknown icon adds no letter, yet its tag is still consumed.
        if (glyph != 0) letters.push_back({IconCharacter, FontStyle::Icons, glyph, 1, pen.Tint()});
    } else {
        return false;
    }
    return true;
}

void TextLayout::Add(char32_t character, const Pen& pen) {
    if (character == '\t') character = ' ';
    Letter letter{character, pen.Face(), 0, 0, pen.Tint()};
    // A line feed keeps glyph and advance at zero; it just marks a break.
    if (character != '\n') {
        // A character that the chosen face lacks is taken from the bold one.
        if (Font::Of(letter.font).GlyphOf(character) == 0) letter.font = FontStyle::Bold;
        const Font& font = Font::Of(letter.font);
        letter.glyph = font.GlyphOf(character);
        letter.advance = font.Advance(letter.glyph) + (letter.font == FontStyle::Heading ? HeadingTracking : 0);
        if (!letters.empty() && letters.back().font == letter.font) {
            // Kerning changes the gap before this letter, so it goes into the advance of the
            // previous one. Glyph numbers belong to a face, so pairs across faces are left alone.
            letters.back().advance += font.Kerning(letters.back().glyph, letter.glyph);
        }
    }
    letters.push_back(letter);
}

TextLine TextLayout::LineFrom(size_t begin, float width) const {
    TextLine line{begin, begin, 0};
    std::optional<TextLine> wholeWords;
    for (; line.end < letters.size() && letters[line.end].character != '\n'; ++line.end) {
        const Letter& letter = letters[line.end];
        if (letter.character == ' ') {
            // Remembers the line up to this space, without it. A space itself does not cause a
            // break, so it may overhang.
            wholeWords = line;
        } else if (wholeWords && line.width + letter.advance > width) {
            // With advances of 1 and a width of 4, "aa bb" breaks at the last b, where 4 + 1
            // exceeds 4, and returns "aa" with width 2. A word with no space before it on the line
            // stays whole and overflows.
            return *wholeWords;
        }
        line.width += letter.advance;
    }
    return line;
}

std::vector<TextLine> TextLayout::Break(float width) const {
    // There is at least one line, even for an empty text, and a final line feed adds an empty one.
    // Callers rely on this when they take the last line.
    std::vector<TextLine> lines;
    // Each line ends at a line feed or a space, which the next one skips.
    for (size_t begin = 0; begin <= letters.size(); begin = lines.back().end + 1)
        lines.push_back(LineFrom(begin, width));
    return lines;
}

float TextLayout::WidthOf(const std::vector<TextLine>& lines) {
    float widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    return widest;
}
