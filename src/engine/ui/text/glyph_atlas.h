#pragma once

#include "engine/ui/text/font_style.h"

#include <compare>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

/// One glyph at one size; the sizes are in quarter pixels.
struct GlyphKey {
    FontStyle font;
    uint32_t glyph;
    int size;
    int outline;
    /// To the right, so that letters keep their spacing without being blurred by filtering.
    int shift = 0;

    auto operator<=>(const GlyphKey&) const = default;
};

/// Where a glyph lies in the atlas, and where its top left corner lies from the pen, in pixels.
struct AtlasGlyph {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

/// One coverage texture for every glyph at the size it is shown; its first texels are solid, for plain shapes.
class GlyphAtlas {
public:
    static constexpr int Side = 2048;
    static constexpr int StepsPerPixel = 4;

    GlyphAtlas() { Clear(); }

    /// An empty glyph once the atlas is full: clear it and paint again.
    AtlasGlyph Find(const GlyphKey& key);
    bool IsFull() const { return full; }
    void Clear();

    const uint8_t* Row(int y) const { return &coverage.at(static_cast<size_t>(y) * Side); }
    /// The first row and the number of rows written since the last call.
    std::pair<int, int> TakeChangedRows();

private:
    AtlasGlyph Add(const GlyphKey& key);

    std::vector<uint8_t> coverage;
    std::map<GlyphKey, AtlasGlyph> glyphs;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
    int firstChangedRow = 0;
    int changedRowsEnd = 0;
    bool full = false;
};
