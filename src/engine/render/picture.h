#pragma once

#include "engine/render/models/model.h"

namespace gl {
class Texture;
}

/// What the interface shows: a PNG file, a rendered model, a glyph of the icon font, or a blank to draw into.
class Picture : public Asset {
    DECLARE_TYPE(Picture, Asset);

public:
    /// Null when the bytes are no PNG.
    static std::shared_ptr<Picture> FromPng(std::string_view bytes);

    /// In pixels.
    Vec2 Size() const { return size; }
    /// Opacity at a point from 0 to 1, measured from the bottom left. Only a PNG has clear parts here.
    float AlphaAt(Vec2 point) const;
    /// Premultiplied, with v = 0 at the bottom; only while drawing. First draws whatever belongs in it, which may
    /// change the bound textures and buffers.
    const gl::Texture& Texture();

    /// The name of a glyph, which the interface draws itself.
    std::string icon;
    /// Multiplies the tint of whatever shows it.
    Color color;

private:
    void OnLoaded() override;
    bool Decode(std::string_view bytes);
    std::shared_ptr<gl::Texture> Portrait() const;
    void DrawLiveContent();

    std::string file;
    Vec2 size{256, 256};
    std::shared_ptr<Model> model;
    ColorNames colors;
    std::vector<std::string> options;
    /// The way that the camera looks.
    Vec3 turn{15, 210, 0};
    float zoom = 1;
    std::optional<Vec3> focus;

    std::vector<uint8_t> pixels;
    std::shared_ptr<gl::Texture> texture;
    int64_t drawnInFrame = -1;
};
