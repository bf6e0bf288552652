/*
 * Renders the cameras into targets of the screen's size, then brings the picture to the window or
 * to an offscreen framebuffer. The three entry points share Draw: TargetsFor supplies the targets,
 * DrawCameras fills them, samples are resolved, and post-processing or a plain copy fills the
 * screen before the overlay passes run. The scene's targets are kept between frames and made anew
 * when the size or the sample count changes. The offscreen entry points open the context first,
 * since nothing can be created without it.
 */
#include "engine/render/frame.h"

#include <stb_image_write.h>

#include "engine/render/draw_hooks.h"
#include "engine/render/gpu/device.h"
#include "engine/render/gpu/post_painter.h"
#include "engine/render/gpu/world_painter.h"
#include "engine/scene/application.h"

namespace {

constexpr int32_t Channels = 4;

/// Where the cameras draw, at the screen's size.
struct SceneTargets {
    SceneTargets(int32_t width, int32_t height, int32_t samples)
        : color(width, height),
          depth(width, height, gl::Texture::Format::Depth),
          resolved(&color, &depth),
          samples(samples) {
        if (samples > 0) multisampled.emplace(width, height, samples);
    }

    gl::Texture color;
    gl::Texture depth;
    // Attaches the two textures above, so it must stay declared after them: members are
    // constructed in the order of their declaration.
    gl::Framebuffer resolved;
    // When present, the cameras draw here. Its renderbuffers cannot be sampled by a shader, so the
    // picture is resolved into the textures before post-processing.
    std::optional<gl::Framebuffer> multisampled;
    int32_t samples;
};

PerRun<std::optional<SceneTargets>> sceneTargets;

/// What stands in for the window when frames are only timed.
struct OffscreenScreen {
    OffscreenScreen(int32_t width, int32_t height) : color(width, height), framebuffer(&color, nullptr) {}

    gl::Texture color;
    gl::Framebuffer framebuffer;
};

PerRun<std::optional<OffscreenScreen>> offscreenScreen;

const SceneTargets& TargetsFor(int32_t samples) {
    const LaunchOptions& screen = Application::Options();
    std::optional<SceneTargets>& targets = *sceneTargets;
    if (!targets || targets->color.width != screen.width || targets->color.height != screen.height ||
        targets->samples != samples) {
        targets.emplace(screen.width, screen.height, samples);
    }
    return *targets;
}

void DrawCameras(const gl::Framebuffer& target) {
    std::vector<Ref<Camera>> cameras = Camera::Running();
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return camera->target != nullptr; });
    // Lower orders draw first, and the stable sort keeps cameras of equal order in the sequence
    // that Running gave.
    std::ranges::stable_sort(cameras, std::less(), [](const Ref<Camera>& camera) { return camera->order; });
    // The target still holds the previous frame. With no camera, or a first one that clears depth
    // alone, that picture would show through, so it is painted black.
    if (cameras.empty() || cameras.front()->clearMode == CameraClearMode::DepthOnly) {
        target.Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (const Ref<Camera>& camera : cameras) {
        WorldPainter::Instance().Paint(*camera, target);
        RunWorldPasses(camera->View());
    }
}

void Draw(GLuint screen, int32_t samples) {
    // Starts the count afresh, so that the cost DrawOffscreen returns is that of one frame.
    WorldPainter::Instance().cost = {};
    const SceneTargets& scene = TargetsFor(samples);
    DrawCameras(scene.multisampled ? *scene.multisampled : scene.resolved);

    const Ref<PostVolume> volume = PostVolume::Latest();
    // Null without a volume, a main camera or a profile; the picture is then copied as it is.
    const PostProfile* look = volume && Camera::Main() ? volume->profile.get() : nullptr;
    if (scene.multisampled) {
        // Resolving depth costs a second copy, so it is done just for a profile that blurs.
        const bool needsDepth = look && PostPainter::Blurs(*look);
        scene.multisampled->CopyTo(scene.resolved.Id(), GL_COLOR_BUFFER_BIT | (needsDepth ? GL_DEPTH_BUFFER_BIT : 0));
    }
    if (look) {
        glBindFramebuffer(GL_FRAMEBUFFER, screen);
        PostPainter::Instance().Paint(*look, Camera::Main()->View(), scene.color, scene.depth);
    } else {
        // CopyTo leaves the screen bound, which is where the overlay passes are to draw.
        scene.resolved.CopyTo(screen);
    }
    RunOverlayPasses({static_cast<float>(scene.color.width), static_cast<float>(scene.color.height)});
}

}  // namespace

void Frame::DrawToWindow(int32_t samples) { Draw(0, samples); }

void Frame::DrawOffscreenAndFinish(int32_t samples) {
    Device::OpenOffscreen();
    const LaunchOptions& screen = Application::Options();
    std::optional<OffscreenScreen>& target = *offscreenScreen;
    // Kept from call to call, so that timing a run of frames does not include making a target for
    // each.
    if (!target || target->color.width != screen.width || target->color.height != screen.height)
        target.emplace(screen.width, screen.height);
    Draw(target->framebuffer.Id(), samples);
    glFinish();
}

Frame::Capture Frame::DrawOffscreen(int32_t samples) {
    Device::OpenOffscreen();
    const int32_t width = Application::Options().width, height = Application::Options().height;
    const gl::Texture color(width, height);
    const gl::Framebuffer screen(&color, nullptr);
    Draw(screen.Id(), samples);

    const size_t rowBytes = static_cast<size_t>(width) * Channels;
    Capture capture{width, height, std::vector<uint8_t>(rowBytes * height), WorldPainter::Instance().cost};
    uint8_t* pixels = capture.pixels.data();
    // Four-byte pixels meet OpenGL's default row alignment of 4, so the rows arrive without
    // padding, as the buffer's size assumes.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // OpenGL reads from the bottom row up. With a height of 5, rows 0 and 4 and rows 1 and 3
    // change places, and row 2 stays.
    for (int32_t row = 0; row < height / 2; ++row) {
        std::swap_ranges(pixels + row * rowBytes, pixels + (row + 1) * rowBytes,
                         pixels + (height - 1 - row) * rowBytes);
    }
    // Blending may have left other alphas behind, which would make parts of a saved picture
    // transparent.
    for (size_t alpha = Channels - 1; alpha < capture.pixels.size(); alpha += Channels) pixels[alpha] = UINT8_MAX;
    if (const GLenum error = glGetError()) throw std::runtime_error(fmt::format("OpenGL reported error {:#x}", error));
    return capture;
}

void Frame::Capture::SavePng(const std::filesystem::path& file) const {
    if (!stbi_write_png(file.c_str(), width, height, Channels, pixels.data(), width * Channels)) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}
