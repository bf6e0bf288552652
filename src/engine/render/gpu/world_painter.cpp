/*
 * Turns a DrawList into GL draw calls, in a fixed order of passes. A camera's view is first
 * gathered into a list together with its light and shadow region; portraits and maps bring their
 * own list. The Frame block is then filled once, the shadow maps are drawn, and the target
 * receives backdrop, outlines, solids, sky, blended meshes and sprites. Mesh passes all go through
 * Draw, which uploads the rows of a batch and splits it when they exceed one uniform block. Costs,
 * the kept shadow map and the count of unflushed triangles live on in the single instance from one
 * picture to the next.
 */
#include "engine/render/gpu/world_painter.h"

#include "engine/render/gpu/device.h"
#include "engine/render/gpu/shaders.h"
#include "engine/render/gpu/sprite_atlas.h"
#include "engine/render/land/environment.h"
#include "engine/render/land/ground.h"

namespace {

using Row = DrawList::Row;

// The buffers are created on these same binding points, which is how every program finds them.
constexpr GLuint FrameBinding = 0, InstanceBinding = 1;
/// The smallest uniform block that OpenGL ES 3 allows.
constexpr size_t InstanceRows = 1024;
// Two rows of paint and three of matrix: one copy with one piece.
constexpr size_t SinglePieceRows = 5;
constexpr int32_t ShadowMapSize = 2048;
/// A software driver starts shading only what it has been handed; handing work over in parts of about this many
/// triangles lets its threads shade while the rest is still being set up.
constexpr int32_t TrianglesBetweenFlushes = 6000;

/// Matches the block of that name in the shaders.
struct FrameBlock {
    // Under std140 a vec4 takes 16 bytes, so with nothing but whole rows after the matrix no
    // padding arises: 64 + 11 * 16 = 240 bytes. A lone float or Vec3 here would shift all that
    // follows.
    std::array<float, 16> viewProjection;
    Row eye, toSun, sunLight, skyLight, groundLight, zenith, horizon, sunGlow, fog, shadowCenter, shadowShape;
};

Row ToRow(Vec3 v, float w = 0) { return {v.x, v.y, v.z, w}; }

// Squaring undoes the gamma of 2, since lights are multiplied with squared paint: 0.5 at a
// strength of 2 becomes 0.5. Sky and haze colours skip this, as the shaders mix them with finished
// colours.
Row LightRow(Color color, float strength = 1) { return ToRow(ToVector(color * color) * strength); }

void BindBlocks(const gl::Shader& shader) {
    shader.BindBlock("Frame", FrameBinding);
    shader.BindBlock("Instances", InstanceBinding);
}

/// Near the ground, shadows are sharpest around the camera; from the air, they spread around what it looks at.
ShadowRegion RegionFor(const CameraView& view, const Environment& environment) {
    constexpr float LowEvenness = 0.14f, HighEvenness = 0.7f, LowCamera = 8, HighCamera = 30;
    // The region moves in steps, or the edges of shadows would crawl whenever the gun turns.
    constexpr float Step = 6;
    const Ref<Ground> ground = Ground::Current();
    const Vec3 eye = view.pose.origin;
    // Without ground, height is measured from 0.
    const float height = std::max(eye.y - (ground ? ground->HeightUnder(eye) : 0), 0.0f);
    // Between heights of 8 and 30 this snaps to 0, 0.5 or 1, changing at 13.5 and 24.5, so the
    // spread of the map does not shift with every small climb.
    const float aloft = std::round(InverseLerp(LowCamera, HighCamera, height) * 2) / 2;
    // Times the level part of the view direction, this leads to where the line of sight meets the
    // ground: from 30 up with a forward.y of -0.6 it is 50. The floor of 0.3 and the cap keep a
    // view towards the horizon from sending the region off to infinity.
    const float ahead = std::min(height / std::max(-view.pose.forward.y, 0.3f), environment.shadowReach);
    // At 0 aloft the focus is the eye itself, at 1 the point looked at on the ground. Division by
    // the step puts it on a grid for the rounding: 16 becomes 2.67, then 3, then 18.
    const Vec3 focus = (eye + (view.pose.forward.WithY(0) * ahead + Vec3::Down * height) * aloft) / Step;
    const Vec3 center = Vec3{std::round(focus.x), std::round(focus.y), std::round(focus.z)} * Step;
    return {environment.light->ToSun(), center, environment.shadowReach, Lerp(LowEvenness, HighEvenness, aloft)};
}

}  // namespace

// Both variants come from the same sources. The defines must go ahead of the text whose #ifdef
// lines test them. The single variant reads fixed rows and has no stride.
WorldPainter::MeshProgram::MeshProgram(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : single({defines, shaders::Atmosphere, shaders::Instances, vertex}, {defines, shaders::Atmosphere, fragment}),
      instanced({defines, "#define INSTANCED\n", shaders::Atmosphere, shaders::Instances, vertex},
                {defines, shaders::Atmosphere, fragment}) {
    BindBlocks(single);
    BindBlocks(instanced);
}

// Members are built in the order in which the class declares them, so the shadow maps must be
// declared before the targets that attach them.
WorldPainter::WorldPainter()
    : meshProgram(shaders::MeshVertex, shaders::MeshFragment),
      sunlitMeshProgram(shaders::MeshVertex, shaders::MeshFragment, "#define SUNLIT_EVERYWHERE\n"),
      shadowProgram(shaders::ShadowVertex, shaders::ShadowFragment),
      outlineProgram(shaders::OutlineVertex, shaders::PlainFragment),
      waterProgram(shaders::WaterVertex, shaders::WaterFragment),
      skyProgram({shaders::Atmosphere, shaders::SkyVertex}, {shaders::PlainFragment}),
      spriteProgram({shaders::Atmosphere, shaders::SpriteVertex}, {shaders::SpriteFragment}),
      frameBlock(FrameBinding, sizeof(FrameBlock)),
      instanceBlock(InstanceBinding, InstanceRows * sizeof(Row)),
      shadowMap(ShadowMapSize, ShadowMapSize, gl::Texture::Format::Shadow),
      lastingShadowMap(ShadowMapSize, ShadowMapSize, gl::Texture::Format::Shadow),
      atlas(SpriteAtlas::CellSize * SpriteAtlas::Shapes, SpriteAtlas::CellSize, gl::Texture::Format::Rgba,
            SpriteAtlas::Pixels().data()),
      shadowTarget(nullptr, &shadowMap),
      lastingShadowTarget(nullptr, &lastingShadowMap),
      sprites(sizeof(DrawList::SpriteVertex), {{3, GL_FLOAT, offsetof(DrawList::SpriteVertex, position)},
                                               {3, GL_FLOAT, offsetof(DrawList::SpriteVertex, placeAndGlow)},
                                               {4, GL_UNSIGNED_BYTE, offsetof(DrawList::SpriteVertex, color), true}}) {
    BindBlocks(skyProgram);
    BindBlocks(spriteProgram);
    atlas.MakeMipmaps();
    // This acts on whichever texture is bound, so it relies on the atlas still being bound from
    // the step before.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

WorldPainter& WorldPainter::Instance() {
    // The first call compiles all programs and computes the atlas, so a GL context must be current
    // by then.
    static WorldPainter& painter = *new WorldPainter();
    return painter;
}

Lighting WorldPainter::StudioLight(const CameraView& view) {
    Lighting light;
    // The sun turns with the view, so light falls from the same side of every picture: a camera
    // facing along +x, at 90 degrees, moves the sun by 90 too.
    light.sunBearing += std::atan2(view.pose.forward.x, view.pose.forward.z) * RadiansToDegrees;
    return light;
}

void WorldPainter::Paint(const Camera& camera, const gl::Framebuffer& target) {
    const CameraView view = camera.View();
    const Ref<Environment> environment = Environment::Latest();
    // A camera that draws into a picture gets the world's light only if it also shows the sky;
    // otherwise it is lit like a portrait.
    const bool outdoors = environment && (!camera.target || camera.clearMode == CameraClearMode::Sky);
    DrawList list(view, outdoors ? RegionFor(view, *environment) : ShadowRegion{});
    list.AddWorld();
    if (outdoors) {
        Paint(list, *environment->light, {camera.clearMode, camera.backgroundColor}, target);
    } else {
        // Keeping the colours makes sense only over what is already on the screen. Here a sky mode
        // also falls back to a solid colour, as there is no environment to draw it from.
        const bool keepsColor = camera.clearMode == CameraClearMode::DepthOnly && !camera.target;
        Paint(list, StudioLight(view),
              {keepsColor ? camera.clearMode : CameraClearMode::SolidColor, camera.backgroundColor}, target);
    }
}

void WorldPainter::Paint(DrawList& list, const Lighting& light, const Backdrop& backdrop,
                         const gl::Framebuffer& target) {
    // Order matters from here on. Batches must be sorted before any pass walks them, and the
    // shadow shader already reads the Frame block. PaintShadows binds framebuffers of its own, so
    // the target is bound after it. Whatever mixes with the picture comes last.
    list.Sort();
    SetFrame(list, light);
    // The previous picture may have left this on the lasting map.
    shadowsToRead = &shadowMap;
    if (list.shadowRegion.reach > 0) PaintShadows(list);
    target.Bind();
    PaintBackdrop(backdrop);
    PaintOutlines(list);
    PaintSolids(list);
    // After the solids, the sky is shaded only where they leave it open.
    if (backdrop.mode == CameraClearMode::Sky) PaintSky(list.view, light);
    PaintBlended(list);
    PaintSprites(list);
}

void WorldPainter::SetFrame(const DrawList& list, const Lighting& light) {
    // With no region, a tiny one leaves everything outside it, in the sun.
    const float reach = std::max(list.shadowRegion.reach, 1e-4f);
    // Distances are stored as reciprocals, so shaders only multiply: with a reach of 60, a point
    // 60 from the centre lands on the edge of the map. The same factor scales heights, so the map
    // covers one reach above and one below its centre. The w of the eye carries the time that
    // moves the water.
    const FrameBlock block{list.view.ViewProjection(),
                           ToRow(list.view.pose.origin, Time::Now()),
                           ToRow(light.ToSun()),
                           LightRow(light.sun, light.sunStrength),
                           LightRow(light.skyFill),
                           LightRow(light.groundFill),
                           ToRow(ToVector(light.zenith)),
                           ToRow(ToVector(light.horizon)),
                           ToRow(ToVector(light.sunGlow)),
                           {1 / light.fogDistance},
                           ToRow(list.shadowRegion.center, 1 / reach),
                           {list.shadowRegion.evenness, 1 / reach}};
    frameBlock.Set(&block, sizeof block);
}

// Gathers everything the lasting map depends on: the region, then each batch with its mesh, index
// range and rows. The order of the batches counts too.
std::vector<uint32_t> WorldPainter::LastingShadowsKey(const DrawList& list) const {
    // Compared bit for bit, so that the same frame gives the same key.
    std::vector<uint32_t> key;
    // Each value must be 32 bits wide, or the cast does not compile. As bits, even a NaN equals
    // itself and does not force a new map.
    const auto add = [&key](auto... values) { (key.push_back(std::bit_cast<uint32_t>(values)), ...); };
    // For values of 64 bits, among them the mesh pointer.
    const auto addWide = [&key](auto value) {
        const auto halves = std::bit_cast<std::array<uint32_t, 2>>(value);
        key.insert(key.end(), halves.begin(), halves.end());
    };
    const ShadowRegion& region = list.shadowRegion;
    add(region.toSun.x, region.toSun.y, region.toSun.z, region.center.x, region.center.y, region.center.z, region.reach,
        region.evenness);
    for (const DrawList::Batch& batch : list.lastingShadows) {
        addWide(batch.mesh);
        // An address alone cannot tell a mesh from another that later takes its place in memory.
        addWide(batch.mesh->UploadNumber());
        add(batch.firstIndex, batch.indexCount);
        for (const Row& row : batch.rows) add(row[0], row[1], row[2], row[3]);
    }
    return key;
}

void WorldPainter::PaintShadows(const DrawList& list) {
    // Only the sides away from the sun are recorded, so that lit faces cannot shadow themselves. The map shows the
    // world from above, which keeps their winding.
    Device::SetState(Device::Backs);
    // The map is compared with depths worked out in the mesh shader, over the whole range.
    glDepthRangef(0, 1);
    // A view without lasting casters, such as a portrait, leaves the kept map and its key
    // untouched for the next frame.
    const bool lasting = !list.lastingShadows.empty();
    if (lasting) {
        std::vector<uint32_t> key = LastingShadowsKey(list);
        // The key always starts with the eight numbers of the region, so it never equals an empty
        // one, and the first map is always drawn.
        if (key != lastingShadowsKey) {
            lastingShadowTarget.Bind();
            glClear(GL_DEPTH_BUFFER_BIT);
            for (const DrawList::Batch& batch : list.lastingShadows) Draw(batch, shadowProgram, cost.shadowPass);
            lastingShadowsKey = std::move(key);
        }
    }
    // When nothing else casts a shadow, the kept map is read directly and the copy is saved.
    shadowsToRead = lasting && list.shadows.empty() ? &lastingShadowMap : &shadowMap;
    if (shadowsToRead == &shadowMap) {
        // The copy overwrites the whole depth buffer and so stands in for the clear; the passing
        // casters are then drawn on top, while the kept map stays as it was.
        if (lasting) lastingShadowTarget.CopyTo(shadowTarget.Id(), GL_DEPTH_BUFFER_BIT);
        shadowTarget.Bind();
        if (!lasting) glClear(GL_DEPTH_BUFFER_BIT);
        for (const DrawList::Batch& batch : list.shadows) Draw(batch, shadowProgram, cost.shadowPass);
    }
    glDepthRangef(0, Device::WorldDepthRange);
}

void WorldPainter::PaintBackdrop(const Backdrop& backdrop) {
    // glClear obeys the write masks, so the state is set before it.
    Device::SetState(Device::Solid);
    const Color color = backdrop.color.Shaded(backdrop.color.a);
    glClearColor(color.r, color.g, color.b, color.a);
    // The sky's dome surrounds the eye and is drawn wherever the world leaves the screen open, so under a sky the
    // colours need no clearing.
    const bool keepsColor = backdrop.mode == CameraClearMode::DepthOnly || backdrop.mode == CameraClearMode::Sky;
    glClear(GL_DEPTH_BUFFER_BIT | (keepsColor ? 0 : GL_COLOR_BUFFER_BIT));
}

// The sky keeps the far end of the depth range to itself, so that it lies behind the whole world yet still sorts
// its own clouds.
void WorldPainter::PaintSky(const CameraView& view, const Lighting& light) {
    // The eye stays at the origin and only its direction and field of view are taken over, so
    // walking never brings the sky closer. The clip distances need to hold nothing but the dome.
    const Lens lens{.fieldOfView = view.lens.fieldOfView, .nearClip = 0.1f, .farClip = 4};
    const CameraView fromOrigin({}, Rotation::Look(view.pose.forward, view.pose.up), lens, view.size);
    Device::SetState(Device::Solid);
    glDepthRangef(Device::WorldDepthRange, 1);
    skyProgram.Use();
    skyProgram.SetMatrix("skyProjection", fromOrigin.ViewProjection().data());
    for (const Mesh& part : light.SkyMeshes()) {
        if (!fromOrigin.Sees(part.LocalBounds())) continue;
        part.Buffer().Draw(0, part.indices.size());
        cost.mainPass.Add(part.TriangleCount());
    }
    // The passes that follow must be compared with the world's depths again.
    glDepthRangef(0, Device::WorldDepthRange);
}

const WorldPainter::MeshProgram& WorldPainter::MeshProgramFor(const DrawList& list) const {
    // Without shadows, the simpler program lights each vertex once and reads no shadow map.
    return list.shadowRegion.reach > 0 ? meshProgram : sunlitMeshProgram;
}

void WorldPainter::PaintSolids(const DrawList& list) {
    shadowsToRead->Bind();
    Device::SetState(Device::Solid);
    for (const DrawList::Batch& batch : list.solids) Draw(batch, MeshProgramFor(list), cost.mainPass);
    for (const DrawList::Batch& batch : list.water) Draw(batch, waterProgram, cost.mainPass);
}

void WorldPainter::PaintBlended(const DrawList& list) {
    shadowsToRead->Bind();
    for (const DrawList::Batch& batch : list.blended) {
        // Set for each batch because additive and covering ones may alternate: their order from
        // far to near comes before grouping by state.
        Device::SetState(
            {true, false, Device::Cull::Back, batch.blend == Blend::Additive ? Device::Mix::Add : Device::Mix::Over});
        Draw(batch, MeshProgramFor(list), cost.mainPass);
    }
}

// A model's back faces, shifted each way on the screen, show only around its edge.
void WorldPainter::PaintOutlines(const DrawList& list) {
    // The screen is 2 units high in clip space, so this is one pixel of a view ContentViewHeight
    // high, and outlines keep their share of the picture at any resolution. In x it shrinks by
    // height / width.
    const Vec2 pixel = Vec2{list.view.size.y / list.view.size.x, 1} * (2 / ContentViewHeight);
    Device::SetState(Device::Backs);
    for (const DrawList::Batch& batch : list.outlines) {
        // Three directions, 120 degrees apart, surround the model; each outline therefore costs
        // three draws.
        for (const Vec2 way : {Vec2{0, 1}, Vec2{0.87f, -0.5f}, Vec2{-0.87f, -0.5f}}) {
            Draw(batch, outlineProgram, cost.mainPass, way * pixel);
        }
    }
}

void WorldPainter::PaintSprites(const DrawList& list) {
    if (list.quads.empty()) return;
    std::vector<DrawList::SpriteVertex> vertices;
    for (const DrawList::Quad& quad : list.quads) {
        // Two triangles that share the diagonal from corner 0 to 2. As all shapes live in one
        // atlas, a single draw keeps the sorted order: 7 quads give 42 vertices, or 14 triangles.
        for (const size_t corner : {0, 1, 2, 0, 2, 3}) vertices.push_back(quad.corners[corner]);
    }
    Device::SetState(Device::Sprites);
    spriteProgram.Use();
    atlas.Bind();
    sprites.SetVertices(vertices);
    sprites.Draw(0, vertices.size());
    cost.mainPass.Add(Count(vertices) / 3);
}

void WorldPainter::Draw(const DrawList::Batch& batch, const MeshProgram& program, DrawCost& tally, Vec2 shift) {
    // Five rows can only be one copy with one piece, as two copies need at least ten.
    const gl::Shader& shader = batch.rows.size() == SinglePieceRows ? program.single : program.instanced;
    shader.Use();
    // No program uses all three: stride belongs to the instanced variants, unlit to the mesh
    // programs and shift to the outlines.
    shader.Set("stride", batch.stride);
    shader.Set("unlit", batch.unlit ? 1.0f : 0.0f);
    shader.Set("shift", shift.x, shift.y);
    // Rounds down to whole copies, so none is split between calls: a stride of 5 gives 204 copies
    // in 1020 rows, and 410 copies go out as 204, 204 and 2. A stride must fit into the block,
    // which holds for up to 340 pieces (1022 rows); beyond that the step would be 0 and the loop
    // would not end.
    const size_t rowsPerCall = InstanceRows / batch.stride * batch.stride;
    for (size_t first = 0; first < batch.rows.size(); first += rowsPerCall) {
        const size_t rows = std::min(rowsPerCall, batch.rows.size() - first);
        const auto copies = static_cast<int32_t>(rows / batch.stride);
        // gl_InstanceID starts at 0 in every call, so each part is uploaded to the start of the
        // block.
        instanceBlock.Set(&batch.rows[first], rows * sizeof(Row));
        batch.mesh->Buffer().Draw(batch.firstIndex, batch.indexCount, copies);
        tally.Add(batch.indexCount / 3 * copies);
        unflushedTriangles += batch.indexCount / 3 * copies;
        // The count carries over between batches and passes, so many small draws add up to a flush
        // as well.
        if (unflushedTriangles < TrianglesBetweenFlushes) continue;
        glFlush();
        unflushedTriangles = 0;
    }
}
