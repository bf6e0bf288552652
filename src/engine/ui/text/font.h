#pragma once

#include "engine/ui/text/font_style.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;

/// A glyph's coverage, top row first, and where its top left corner lies from the pen.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;
};

/// A typeface whose measures are in ems and unhinted, so text breaks alike at every window size.
class Font {
public:
    static Font& Of(FontStyle style);

    /// Zero when the face lacks the character.
    uint32_t GlyphOf(char32_t character) const;
    /// Zero when the face has no glyph of that name.
    uint32_t GlyphNamed(std::string_view name);
    float Advance(uint32_t glyph) const;
    float Kerning(uint32_t left, uint32_t right) const;
    float CapHeight() const { return capHeight; }
    /// How far above the baseline the middle of an icon lies.
    float IconMiddle() const;
    GlyphBitmap Rasterise(uint32_t glyph, float pixelsPerEm, float outlinePixels, float shiftPixels) const;

private:
    explicit Font(const char* file);
    float ToEms(long units) const;

    FT_FaceRec_* face = nullptr;
    float capHeight = 0;
    std::unordered_map<std::string, uint32_t> glyphsByName;
};
