/*
 * Supplies the pixels and the texture of a picture, whether decoded from a PNG, rendered from a
 * model or left blank to draw into. Texture creates the texture at its first use and at most once
 * a frame redraws it from the cameras and minimaps that target it. Portraits are looked for first
 * among the live textures of this run, then in the asset cache, and are rendered when neither has
 * them.
 */
#include "engine/render/picture.h"

#include <stb_image.h>

#include "engine/data/content_files.h"
#include "engine/render/camera.h"
#include "engine/render/effects/minimap.h"
#include "engine/render/gpu/studio.h"
#include "engine/scene/asset_cache.h"

namespace {

constexpr int32_t Channels = 4;
constexpr int32_t LongestSide = 4096;
constexpr std::string_view PngSignature = "\x89PNG";

/// By the content hash of their pictures, so that those written alike in many places are rendered once while any of
/// them is kept.
PerRun<std::map<uint64_t, std::weak_ptr<gl::Texture>>> portraits;

}  // namespace

DEFINE_TYPE(Picture) {
    type.Folder("pictures");
    FIELD(file);
    FIELD(icon);
    FIELD(color);
    FIELD(size);
    FIELD(model);
    FIELD(colors);
    FIELD(options);
    FIELD(turn);
    FIELD(zoom);
    FIELD(focus);
}

std::shared_ptr<Picture> Picture::FromPng(std::string_view bytes) {
    const auto picture = std::make_shared<Picture>();
    return picture->Decode(bytes) ? picture : nullptr;
}

void Picture::OnLoaded() {
    if (!file.empty() && !Decode(ContentFiles::ReadBytes(file))) {
        throw ContentError(Origin(), fmt::format("\"{}\" is no PNG file of the content", file));
    }
    // Runs after Decode, which replaces `size` with that of the file, so a PNG and a size from the
    // content meet the same limits.
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LongestSide) {
        throw ContentError(Origin(), fmt::format("a picture's sides are from 1 to {} pixels", LongestSide));
    }
}

bool Picture::Decode(std::string_view bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    int32_t width = 0, height = 0;
    // The image library reads other formats too, so the signature is checked first. The dimensions
    // come from the header alone, so an oversized picture is refused before memory for its pixels
    // is taken.
    if (!bytes.starts_with(PngSignature) || !stbi_info_from_memory(data, Count(bytes), &width, &height, nullptr) ||
        std::max(width, height) > LongestSide) {
        return false;
    }
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, Count(bytes), &width, &height, nullptr, Channels), &stbi_image_free);
    if (!decoded) return false;
    size = {static_cast<float>(width), static_cast<float>(height)};
    // PNG rows start at the top, while textures and AlphaAt count from the bottom, so the rows are
    // stored in reverse.
    for (int32_t row = height - 1; row >= 0; --row) {
        for (int32_t column = 0; column < width; ++column) {
            const stbi_uc* pixel = decoded.get() + (row * width + column) * Channels;
            // Premultiplies by opacity in whole numbers, rounding down: a channel of 200 at alpha
            // 128 becomes 100.
            for (int32_t channel = 0; channel < 3; ++channel) pixels.push_back(pixel[channel] * pixel[3] / UINT8_MAX);
            pixels.push_back(pixel[3]);
        }
    }
    return true;
}

float Picture::AlphaAt(Vec2 point) const {
    if (pixels.empty()) return 1;
    const int32_t width = ToInt(size.x), height = ToInt(size.y);
    // A point at 1 would land one past the end: at a width of 4 it gives column 4, clamped to 3.
    const int32_t column = Clamp(ToInt(point.x * size.x), 0, width - 1),
                  row = Clamp(ToInt(point.y * size.y), 0, height - 1);
    return pixels[(row * width + column) * Channels + 3] / 255.0f;
}

const gl::Texture& Picture::Texture() {
    if (!texture && model) texture = Portrait();
    if (!texture) {
        const int32_t width = ToInt(size.x), height = ToInt(size.y);
        // Zeroed, so a blank starts out fully transparent; nothing is allocated when there are
        // decoded pixels.
        const std::vector<uint8_t> blank(pixels.empty() ? width * height * Channels : 0);
        texture = std::make_shared<gl::Texture>(width, height, gl::Texture::Format::Rgba,
                                                (pixels.empty() ? blank : pixels).data());
        if (!pixels.empty()) texture->MakeMipmaps();
    }
    // The frame is stamped before drawing, so if the filmed scene shows this same picture, the
    // nested call returns the texture as it is instead of recursing without end.
    if (std::exchange(drawnInFrame, Time::Frame()) != Time::Frame()) DrawLiveContent();
    return *texture;
}

std::shared_ptr<gl::Texture> Picture::Portrait() const {
    // The map holds weak pointers, so a portrait lives as long as some picture keeps it. The
    // lookup adds an empty entry on a miss, which the sweep below removes along with the expired
    // ones.
    if (std::shared_ptr<gl::Texture> shared = (*portraits)[ContentHash()].lock()) return shared;
    std::erase_if(*portraits, [](const auto& entry) { return entry.second.expired(); });
    std::shared_ptr<gl::Texture> portrait;
    // The handle that Bake returns ends with this statement; the reference stays valid because the
    // model's own cache still holds the variant.
    const Mesh& mesh = *model->Bake({colors, options})->mesh;
    const int32_t width = ToInt(size.x), height = ToInt(size.y);
    // What the picture shows, rather than what it names: a model may build on others and on the palettes.
    AssetCache::Key key;
    key.AddAll(std::span(mesh.positions)).AddAll(std::span(mesh.indices)).AddAll(std::span(mesh.normals));
    for (const Finish& finish : mesh.finishes) key.Add(finish.color).Add(finish.gloss).Add(finish.glow);
    // Whether there is a focus is part of the key, so that no focus differs from a focus at the
    // origin.
    key.Add(turn).Add(zoom).Add(focus.has_value()).Add(focus.value_or(Vec3{})).Add(width).Add(height);
    const auto kept = AssetCache::Read("pictures", key);
    // An entry of the wrong length would be read past its end by the upload, so it is rendered
    // anew. A picture of 256 by 256 needs 262144 bytes.
    if (kept && kept->size() == static_cast<size_t>(width) * height * Channels) {
        portrait = std::make_shared<gl::Texture>(width, height, gl::Texture::Format::Rgba, kept->data());
    } else {
        portrait = std::make_shared<gl::Texture>(width, height);
        Studio::Portray(mesh, turn, zoom, focus, *portrait);
        const std::vector<uint8_t> pixels = Studio::Read(*portrait);
        AssetCache::Write("pictures", key, std::as_bytes(std::span(pixels)));
    }
    // Needed on both paths, as the cache keeps the full-size pixels alone.
    portrait->MakeMipmaps();
    (*portraits)[ContentHash()] = portrait;
    return portrait;
}

void Picture::DrawLiveContent() {
    // Several cameras may target one picture; they draw in turn, and minimaps come after them.
    for (const Ref<Camera>& camera : Camera::Running()) {
        if (camera->target.get() == this) Studio::Film(*camera, *texture);
    }
    for (const Ref<Minimap>& minimap : Minimap::Running()) {
        if (minimap->target.get() == this) Studio::Chart(*minimap, *texture);
    }
}
