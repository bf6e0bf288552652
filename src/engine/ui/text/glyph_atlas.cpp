/*
 * Packs glyph bitmaps into one square texture, left to right on shelves that follow one another
 * downwards. Find rasterises a glyph on its first request and remembers its place. The range of
 * changed rows tells the texture's user what to copy. Once a glyph finds no room, new ones come
 * back empty until Clear.
 */
#include "engine/ui/text/glyph_atlas.h"

#include "engine/ui/text/font.h"

#include <algorithm>

namespace {

constexpr int SolidSide = 4;
// Keeps filtering from picking up a neighbour.
constexpr int Gap = 2;

}  // namespace

void GlyphAtlas::Clear() {
    coverage.assign(Side * Side, 0);
    glyphs.clear();
    for (int row = 0; row < SolidSide; ++row) std::fill_n(&coverage[row * Side], SolidSide, UINT8_MAX);
    shelfX = Gap;
    shelfY = SolidSide + Gap;
    shelfHeight = 0;
    // Every row counts as changed, so that old glyphs also vanish from a copy.
    firstChangedRow = 0;
    changedRowsEnd = Side;
    full = false;
}

AtlasGlyph GlyphAtlas::Find(const GlyphKey& key) {
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;
    return full ? AtlasGlyph{} : glyphs[key] = Add(key);
}

AtlasGlyph GlyphAtlas::Add(const GlyphKey& key) {
    constexpr float Step = 1.0f / StepsPerPixel;
    // Keys count quarter pixels: a size of 130 means 32.5 pixels.
    const GlyphBitmap bitmap =
        Font::Of(key.font).Rasterise(key.glyph, key.size * Step, key.outline * Step, key.shift * Step);
    // A space has no coverage; it takes no room and does not mark the atlas as full.
    if (bitmap.coverage.empty()) return {};

    // At x 2030, a glyph 20 wide would need 2052 of 2048 texels, so it starts the next shelf.
    if (shelfX + bitmap.width + Gap > Side) {
        shelfX = Gap;
        shelfY += std::exchange(shelfHeight, 0) + Gap;
    }
    // Tested after the move to a new shelf, so the width fails here just for a glyph wider than a
    // whole shelf.
    full = shelfY + bitmap.height + Gap > Side || shelfX + bitmap.width + Gap > Side;
    if (full) return {};

    const AtlasGlyph placed{shelfX, shelfY, bitmap.width, bitmap.height, bitmap.left, bitmap.top};
    for (int row = 0; row < bitmap.height; ++row) {
        std::copy_n(&bitmap.coverage[row * bitmap.width], bitmap.width, &coverage[(shelfY + row) * Side + shelfX]);
    }
    shelfX += bitmap.width + Gap;
    shelfHeight = std::max(shelfHeight, bitmap.height);
    firstChangedRow = std::min(firstChangedRow, shelfY);
    changedRowsEnd = std::max(changedRowsEnd, shelfY + bitmap.height);
    return placed;
}

std::pair<int, int> GlyphAtlas::TakeChangedRows() {
    // Leaves an empty range behind: with nothing written since, the next call returns 2048 and 0.
    const int first = std::exchange(firstChangedRow, Side);
    return {first, std::max(0, std::exchange(changedRowsEnd, 0) - first)};
}
