#pragma once

#include "engine/base/color.h"
#include "engine/base/vector.h"
#include "engine/ui/text/font_style.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A character, or an inline icon, with its face chosen; measures are in ems.
struct Letter {
    char32_t character = 0;
    FontStyle font = FontStyle::Body;
    uint32_t glyph = 0;
    float advance = 0;
    std::optional<Color> color;
};

/// A run of letters that share a baseline.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
};

/// A string turned into glyphs, which can be broken into lines of any width; measures are in ems.
class TextLayout {
public:
    /// With `markup`, reads <color=...>, <b>, <br> and <icon=name>.
    void Set(std::string_view text, FontStyle font, bool markup);

    const std::vector<Letter>& Letters() const { return letters; }
    /// The text as a player reads it: without tags and icons.
    const std::string& Plain() const { return plain; }
    /// Breaks at line feeds, and between words where a line would grow wider than `width`.
    std::vector<TextLine> Break(float width) const;
    static float WidthOf(const std::vector<TextLine>& lines);

private:
    struct Pen;
    bool ReadTag(std::string_view tag, Pen& pen);
    void Add(char32_t character, const Pen& pen);
    TextLine LineFrom(size_t begin, float width) const;

    std::vector<Letter> letters;
    std::string plain;
};

/// The number of bytes of the UTF-8 character that `text` starts with.
size_t FirstCharacterSize(std::string_view text);
