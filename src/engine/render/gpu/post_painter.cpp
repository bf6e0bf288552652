/*
 * Draws one triangle over the whole target, reading the finished scene as a texture, and grades,
 * blurs and darkens the edges of each pixel in the fragment shader.
 */
#include "engine/render/gpu/post_painter.h"

#include "engine/render/gpu/device.h"
#include "engine/render/gpu/shaders.h"

namespace {

constexpr float BlurViewHeight = 1080;

/// What the depth buffer holds for a point this far ahead.
float StoredDepth(const Lens& lens, float distance) {
    // Perspective depth is this linear share times far / distance: with clip distances of 1 and
    // 100, a point 2 ahead gives 1/99 * 50, about 0.505 before scaling.
    const float linear = (distance - lens.nearClip) / (lens.farClip - lens.nearClip);
    return (lens.orthographic ? linear : linear * lens.farClip / distance) * Device::WorldDepthRange;
}

}  // namespace

PostPainter::PostPainter()
    : sharp({shaders::PostVertex}, {shaders::PostFragment}),
      blurring({shaders::PostVertex}, {"#define DEPTH_OF_FIELD\n", shaders::PostFragment}),
      noVertices(0, {}) {}

PostPainter& PostPainter::Instance() {
    // The object is never destroyed, so no GL handle is released at exit, when the context may
    // already be gone.
    static PostPainter& painter = *new PostPainter();
    return painter;
}

void PostPainter::Paint(const PostProfile& profile, const CameraView& view, const gl::Texture& color,
                        const gl::Texture& depth) const {
    const gl::Shader& shader = Blurs(profile) ? blurring : sharp;
    const Color tint = profile.tint, edge = profile.vignetteColor;
    shader.Use();
    shader.Set("tintAndSaturation", tint.r, tint.g, tint.b, profile.saturation);
    shader.Set("vignette", edge.r, edge.g, edge.b, profile.vignette);
    shader.Set("contrast", profile.contrast);
    if (Blurs(profile)) {
        const DepthOfField& blur = *profile.depthOfField;
        // The radius counts pixels of a view 1080 high, so 10.8 is 0.01 of the height at every
        // resolution. Its x part below shrinks by height / width, which keeps the blur round.
        const float radius = blur.radius / BlurViewHeight;
        shader.Set("focus", StoredDepth(view.lens, blur.start), StoredDepth(view.lens, blur.end),
                   radius * view.size.y / view.size.x, radius);
        shader.Set("depth", 1);
        depth.Bind(1);
    }
    color.Bind();
    Device::SetState(Device::Copy);
    noVertices.Draw(0, 3);
}
