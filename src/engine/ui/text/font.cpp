/*
 * Opens one FreeType face for each FontStyle, and gives its measures in ems and its glyphs as
 * bitmaps. The measures come from unscaled font units, so the size that Rasterise sets on the
 * shared face does not affect them.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace {

constexpr const char* FontFolder = "/usr/share/fonts";

FT_Library Library() {
    // Started on first use and kept for the rest of the run. If starting throws, the next call
    // tries again.
    static const FT_Library library = [] {
        FT_Library started = nullptr;
        if (FT_Init_FreeType(&started) != 0) throw std::runtime_error("FreeType does not start");
        return started;
    }();
    return library;
}

// FreeType counts in 64ths of a pixel: 1.5 becomes 96.
FT_F26Dot6 ToFixed(float pixels) { return std::lround(pixels * 64); }

void Thicken(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Library(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph with its outer border, which renders as a filled, thicker shape; the last
    // argument frees the old one. Without a stroker the glyph keeps its weight.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap copy{static_cast<int>(source.width), static_cast<int>(source.rows), glyph.left, glyph.top, {}};
    for (int row = 0; row < copy.height; ++row) {
        // Rows in the source lie `pitch` bytes apart, which may exceed the width; the copy has no
        // padding.
        const uint8_t* start = source.buffer + row * source.pitch;
        copy.coverage.insert(copy.coverage.end(), start, start + copy.width);
    }
    return copy;
}

}  // namespace

Font& Font::Of(FontStyle style) {
    // The order must match FontStyle, whose value is the index. The first call opens all four, so
    // one unreadable file throws whichever style was asked for.
    static std::array fonts{
        Font("truetype/roboto/unhinted/RobotoCondensed-Regular.ttf"),
        Font("truetype/roboto/unhinted/RobotoCondensed-Bold.ttf"),
        Font("opentype/bebas-neue/BebasNeue-Bold.otf"),
        Font("truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf"),
    };
    return fonts.at(static_cast<size_t>(style));
}

Font::Font(const char* file) {
    const std::filesystem::path path = std::filesystem::path(FontFolder) / file;
    if (FT_New_Face(Library(), path.c_str(), 0, &face) != 0) {
        throw std::runtime_error("cannot read the font " + path.string() + "; install what packages.txt lists");
    }
    // The top of a flat letter above the baseline gives the height of capitals. It stays zero if
    // the letter cannot be loaded.
    if (FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) == 0) capHeight = ToEms(face->glyph->metrics.horiBearingY);
}

float Font::ToEms(long units) const { return static_cast<float>(units) / face->units_per_EM; }

uint32_t Font::GlyphOf(char32_t character) const { return FT_Get_Char_Index(face, character); }

uint32_t Font::GlyphNamed(std::string_view name) {
    // A new entry starts at zero and stays so for an unknown name, so misses are remembered too.
    // The stored key also supplies the terminated string that FreeType needs.
    const auto [entry, isNew] = glyphsByName.try_emplace(std::string(name));
    if (isNew) entry->second = FT_Get_Name_Index(face, entry->first.c_str());
    return entry->second;
}

float Font::Advance(uint32_t glyph) const {
    FT_Fixed units = 0;
    FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &units);
    return ToEms(units);
}

float Font::Kerning(uint32_t left, uint32_t right) const {
    FT_Vector units{};
    FT_Get_Kerning(face, left, right, FT_KERNING_UNSCALED, &units);
    return ToEms(units.x);
}

// The descender is negative: 448 and -64 in an em of 512 give 0.375.
float Font::IconMiddle() const { return ToEms(face->ascender + face->descender) / 2; }

GlyphBitmap Font::Rasterise(uint32_t glyph, float pixelsPerEm, float outlinePixels, float shiftPixels) const {
    constexpr int PointsPerInch = 72;
    FT_Glyph shape = nullptr;
    // At 72 points per inch a point is a pixel, so the size passes through as it is. `shape` is
    // filled by the last call, so a failure leaves nothing to free.
    if (FT_Set_Char_Size(face, 0, ToFixed(pixelsPerEm), PointsPerInch, PointsPerInch) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {};
    }
    if (outlinePixels > 0) Thicken(shape, outlinePixels);
    GlyphBitmap bitmap;
    FT_Vector shift{ToFixed(shiftPixels), 0};
    // On success this frees the outline and makes `shape` a bitmap glyph, which the cast relies
    // on. On failure `shape` is still the outline; either way it is released once below.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &shift, true) == 0) {
        bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    FT_Done_Glyph(shape);
    return bitmap;
}
