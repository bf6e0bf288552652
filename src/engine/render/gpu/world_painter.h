#pragma once

#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/gl.h"
#include "engine/render/gpu/draw_list.h"

class Lighting;

/// What lies behind everything that a view shows.
struct Backdrop {
    CameraClearMode mode = CameraClearMode::SolidColor;
    Color color = Color::Clear;
};

/// Turns draw lists into OpenGL calls.
class WorldPainter {
public:
    /// It lives as long as the context.
    static WorldPainter& Instance();

    /// The light of a studio that is turned with the camera.
    static Lighting StudioLight(const CameraView& view);

    /// These leave the target bound.
    void Paint(const Camera& camera, const gl::Framebuffer& target);
    void Paint(DrawList& list, const Lighting& light, const Backdrop& backdrop, const gl::Framebuffer& target);

    /// Grows with every call, until somebody resets it.
    FrameCost cost;

private:
    /// A program for meshes of one piece drawn once, which is most scenery, and one for everything else.
    struct MeshProgram {
        MeshProgram(std::string_view vertex, std::string_view fragment, std::string_view defines = "");

        gl::Shader single;
        gl::Shader instanced;
    };

    WorldPainter();
    void SetFrame(const DrawList& list, const Lighting& light);
    void PaintShadows(const DrawList& list);
    void PaintBackdrop(const Backdrop& backdrop);
    void PaintSky(const CameraView& view, const Lighting& light);
    void PaintSolids(const DrawList& list);
    void PaintBlended(const DrawList& list);
    void PaintOutlines(const DrawList& list);
    void PaintSprites(const DrawList& list);
    void Draw(const DrawList::Batch& batch, const MeshProgram& program, DrawCost& tally, Vec2 shift = {});
    const MeshProgram& MeshProgramFor(const DrawList& list) const;

    /// Without shadows in view, meshes are drawn in the sun by a program that reads no shadow map.
    /// What the lasting shadows were drawn from: the region and each batch's mesh, range and rows.
    std::vector<uint32_t> LastingShadowsKey(const DrawList& list) const;

    MeshProgram meshProgram, sunlitMeshProgram, shadowProgram, outlineProgram, waterProgram;
    gl::Shader skyProgram, spriteProgram;
    gl::UniformBuffer frameBlock, instanceBlock;
    /// The shadows of things that stay where they are, drawn again only when they or the region change; each frame's
    /// map starts from them.
    gl::Texture shadowMap, lastingShadowMap, atlas;
    gl::Framebuffer shadowTarget, lastingShadowTarget;
    std::vector<uint32_t> lastingShadowsKey;
    /// The map that this frame's solids read.
    const gl::Texture* shadowsToRead = nullptr;
    gl::VertexBuffer sprites;
    int32_t unflushedTriangles = 0;
};
