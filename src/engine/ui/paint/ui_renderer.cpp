/*
 * Draws the interface in two passes, one for canvases on the screen and one for a camera's view of
 * canvases in the scene. Both hand their views to one shared UiRenderer, which paints them into a
 * mesh, uploads changed glyph rows and issues a draw call for each batch. Painting must come
 * before the textures are prepared, and that before the GL state is set. Colours are premultiplied
 * by alpha from the vertex shader on, and both the shine and the blending depend on it.
 */
#include "engine/render/camera_view.h"
#include "engine/render/draw_hooks.h"
#include "engine/render/gl.h"
#include "engine/render/picture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/ui_view.h"

namespace {

constexpr std::string_view VertexSource = R"(
uniform mat4 toClip;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in float cornerShine;
out vec2 uv;
out vec4 color;
out float shine;
void main() {
    uv = cornerUv;
    color = vec4(cornerColor.rgb * cornerColor.a, cornerColor.a);
    shine = cornerShine;
    gl_Position = toClip * vec4(position, 1.0);
}
)";

// Premultiplied white equals alpha, so at the band's centre the shine moves a colour 70% of the
// way to white without lighting clear parts.
constexpr std::string_view FragmentSource = R"(
uniform sampler2D image;
in vec2 uv;
in vec4 color;
in float shine;
out vec4 result;
void main() {
    result = color * texture(image, uv);
    result.rgb += (result.a - result.rgb) * 0.7 * max(0.0, 1.0 - abs(shine));
}
)";

/// Draws views of the interface, in one call for each run of shapes and text and one for each picture.
class UiRenderer {
public:
    UiRenderer() {
        // Coverage reads as premultiplied white, so that glyphs and pictures share one shader.
        atlasTexture.Bind();
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }

    void Draw(const std::vector<UiView>& views, const std::array<float, 16>& toClip, bool testDepth) {
        Paint(views);
        // Clearing makes the glyph positions already in the mesh stale, so everything is painted
        // again; Paint empties the mesh first.
        if (atlas.IsFull()) {
            atlas.Clear();
            Paint(views);
        }
        if (mesh.batches.empty()) return;
        // Fetching a picture's texture may render it and change GL state, so this has to come
        // before SetState and the shader.
        const std::vector<const gl::Texture*> textures = PrepareTextures();
        SetState(testDepth);
        shader.Use();
        shader.SetMatrix("toClip", toClip.data());
        triangles.SetVertices(mesh.vertices);
        triangles.SetIndices(mesh.indices);
        for (size_t i = 0; i < textures.size(); ++i) {
            textures[i]->Bind();
            triangles.Draw(mesh.batches[i].firstIndex, mesh.batches[i].indexCount);
        }
    }

private:
    void Paint(const std::vector<UiView>& views) {
        mesh.Clear();
        Painter painter(mesh, atlas);
        for (const UiView& view : views) view.Paint(painter);
    }

    std::vector<const gl::Texture*> PrepareTextures() {
        // Painting may have added glyphs, and these must reach the texture before anything is
        // drawn.
        if (const auto [first, rows] = atlas.TakeChangedRows(); rows > 0) {
            atlasTexture.Update(0, first, GlyphAtlas::Side, rows, atlas.Row(first));
        }
        std::vector<const gl::Texture*> textures;
        for (const UiMesh::Batch& batch : mesh.batches) {
            // One entry for each batch, in order, since Draw pairs the two by index.
            textures.push_back(batch.picture ? &batch.picture->Texture() : &atlasTexture);
        }
        return textures;
    }

    // Rendering a model's picture leaves any state behind.
    static void SetState(bool testDepth) {
        testDepth ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
        // Depth is never written, so in the world pass the scene can hide a canvas while canvases
        // blend over each other in painting order.
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    GlyphAtlas atlas;
    UiMesh mesh;
    gl::Texture atlasTexture{GlyphAtlas::Side, GlyphAtlas::Side, gl::Texture::Format::Red};
    gl::Shader shader{{VertexSource}, {FragmentSource}};
    // The entries follow the shader's locations 0 to 3, and have to change together with them and
    // UiVertex.
    gl::VertexBuffer triangles{sizeof(UiVertex),
                               {{3, GL_FLOAT, offsetof(UiVertex, position)},
                                {2, GL_FLOAT, offsetof(UiVertex, uv)},
                                {4, GL_FLOAT, offsetof(UiVertex, color)},
                                {1, GL_FLOAT, offsetof(UiVertex, shine)}}};
};
PerRun<UiRenderer> renderer;

void DrawScreenCanvases(Vec2 size) {
    // What end-of-frame routines added, or a resize moved, has not been laid out yet.
    Canvas::LayOutAll();
    // Maps pixels to clip space from -1 to 1: on a screen 1920 wide, x = 960 becomes 960 * 2 /
    // 1920 - 1 = 0.
    const Vec2 scale{2 / size.x, 2 / size.y};
    const Affine toClip{Vec3::Right * scale.x, Vec3::Up * scale.y, Vec3::Zero, {-1, -1, 0}};
    renderer->Draw({UiView::OfScreen()}, toClip.ColumnMajor(), false);
}

void DrawWorldCanvases(const CameraView& camera) {
    std::vector<Ref<Canvas>> canvases = Canvas::Roots();
    // Measured along the view direction, so a negative value means behind the camera.
    const auto distance = [&](const Ref<Canvas>& canvas) {
        return Dot(canvas->Node()->Position() - camera.pose.origin, camera.pose.forward);
    };
    std::erase_if(canvases, [&](const Ref<Canvas>& canvas) {
        return !canvas->worldSpace || !camera.layers.Has(canvas->Node()->layer) || distance(canvas) < 0;
    });
    if (canvases.empty()) return;
    // Farthest first, as canvases do not write depth; the stable sort keeps the order of those at
    // equal distance.
    std::stable_sort(canvases.begin(), canvases.end(), [&](auto& a, auto& b) { return distance(a) > distance(b); });
    std::vector<UiView> views;
    for (const Ref<Canvas>& canvas : canvases) views.push_back(UiView::OfCanvas(*canvas));
    renderer->Draw(views, camera.ViewProjection(), true);
}

// Initialising this constant registers both passes, the second only if the first call returns
// true.
[[maybe_unused]] const bool added = AddOverlayPass(&DrawScreenCanvases) && AddWorldPass(&DrawWorldCanvases);

}  // namespace
