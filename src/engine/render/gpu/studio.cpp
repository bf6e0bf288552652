/*
 * Renders portraits, camera views and maps into textures through the same WorldPainter that draws
 * the screen. Each picture is painted into a multisampled framebuffer and then resolved into the
 * texture. A portrait first finds a camera distance at which the whole mesh fits. Reading goes the
 * other way, copying a texture back into memory.
 */
#include "engine/render/gpu/studio.h"

#include "engine/render/effects/minimap.h"
#include "engine/render/gpu/device.h"
#include "engine/render/gpu/world_painter.h"
#include "engine/render/land/environment.h"

namespace {

constexpr float PortraitFieldOfView = 20;
constexpr float PortraitMargin = 1.06f;

Vec2 SizeOf(const gl::Texture& texture) {
    return {static_cast<float>(texture.width), static_cast<float>(texture.height)};
}

void DrawInto(const gl::Texture& texture, const std::function<void(WorldPainter&, const gl::Framebuffer&)>& paint) {
    // Declared first, it is destroyed last, after both framebuffers are gone.
    const Device::Interruption interruption;
    const gl::Framebuffer resolved(&texture, nullptr);
    const gl::Framebuffer multisampled(texture.width, texture.height, Frame::SmoothSamples);
    paint(WorldPainter::Instance(), multisampled);
    // Resolves the samples; until this copy the texture holds nothing of the new picture.
    multisampled.CopyTo(resolved.Id());
}

CameraView Framing(const Mesh& mesh, Rotation rotation, float zoom, std::optional<Vec3> focus, Vec2 size) {
    const Rotation toView = rotation.Inverse();
    Bounds seen;
    for (const Vec3 position : mesh.positions) seen.Include(toView * position);
    // A focus shifts the camera but not its distance, which is still measured from the centre of
    // the bounds.
    const Vec3 center = focus ? toView * *focus : seen.Center();
    // Half the view's height at a distance of 1, less the margin: tan(10°) / 1.06, about 0.166.
    const float slope = std::tan(PortraitFieldOfView * DegreesToRadians / 2) / PortraitMargin;
    float distance = 0;
    for (const Vec3 position : mesh.positions) {
        const Vec3 offset = toView * position - seen.Center();
        // Each vertex demands that its offset fit at its own depth, and the largest demand wins. A
        // vertex 1 above the centre asks for about 6.01; if it also lies 1 nearer to the camera,
        // for 7.01. Widths are first scaled to the shape of the picture.
        distance =
            std::max(distance, std::max(std::abs(offset.x) * size.y / size.x, std::abs(offset.y)) / slope - offset.z);
    }
    // Zoom narrows the lens without moving the camera, so the perspective stays the same.
    const Lens lens{.fieldOfView = PortraitFieldOfView / zoom, .nearClip = distance / 20, .farClip = distance * 20};
    return {rotation * (center + Vec3::Back * distance), rotation, lens, size};
}

}  // namespace

void Studio::Portray(const Mesh& mesh, Vec3 turn, float zoom, std::optional<Vec3> focus, const gl::Texture& into) {
    const CameraView view = Framing(mesh, Rotation::Euler(turn), zoom, focus, SizeOf(into));
    const Lighting light = WorldPainter::StudioLight(view);
    // No point of the mesh is further than half this diagonal from the centre, which leaves room
    // for shadows that fall outwards.
    DrawList list(view, {light.ToSun(), mesh.LocalBounds().Center(), mesh.LocalBounds().Size().Length()});
    list.AddMesh(MeshDraw::Of(mesh, {}), {}, true);
    // A portrait is drawn once and kept, so it is no part of what the frame that asked for it costs.
    const FrameCost frameCost = WorldPainter::Instance().cost;
    DrawInto(into,
             [&](WorldPainter& painter, const gl::Framebuffer& target) { painter.Paint(list, light, {}, target); });
    WorldPainter::Instance().cost = frameCost;
}

void Studio::Film(const Camera& camera, const gl::Texture& into) {
    // Unlike a portrait, this stays in the painter's cost.
    DrawInto(into, [&](WorldPainter& painter, const gl::Framebuffer& target) { painter.Paint(camera, target); });
}

void Studio::Chart(const Minimap& minimap, const gl::Texture& into) {
    // Without a shadow region its reach is 0, so no shadow pass runs for a map.
    DrawList list(CameraView({}, {}, {.orthographicSize = 1, .orthographic = true}, SizeOf(into)));
    minimap.Submit(list);
    DrawInto(into, [&](WorldPainter& painter, const gl::Framebuffer& target) { painter.Paint(list, {}, {}, target); });
}

std::vector<uint8_t> Studio::Read(const gl::Texture& texture) {
    constexpr int32_t Channels = 4;
    const Device::Interruption interruption;
    const gl::Framebuffer source(&texture, nullptr);
    // Widening the first factor makes the whole product 64 bits wide on a 64-bit machine.
    std::vector<uint8_t> pixels(static_cast<size_t>(texture.width) * texture.height * Channels);
    // Rows must follow each other without padding to match the buffer's size.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, texture.width, texture.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}
