/*
 * Holds the GLSL pieces that the painters join into programs: optional defines first, then
 * Atmosphere, then Instances for what is drawn from meshes, then a stage's own source. World
 * programs read two uniform blocks, Frame for what a whole view shares and Instances for the
 * copies of one draw call. The mesh stages light each vertex twice, in sun and in shade, and the
 * shadow map chooses between the two per pixel. Mesh and sprite colours leave with their alpha
 * multiplied in. The post stages use neither block and stand alone.
 */
#include "engine/render/gpu/shaders.h"

// Faces are flat, so light and fog are worked out per vertex. That keeps the fragment stage cheap enough for a machine
// that draws in software. Colours travel with a gamma of 2.

namespace shaders {

// The block is filled by a plain copy of a C++ struct, so order and size of the members must agree
// on both sides. Fog reaches 1 - 1/e, about 63%, at the fog distance. ShadowPlace gives all points
// on one sunbeam the same x and y, and a higher point a smaller depth, so the caster nearest the
// sun wins. It divides by toSun.y, so the sun must not lie on the horizon.
const std::string_view Atmosphere = R"(
layout(std140) uniform Frame {
    mat4 viewProjection;
    vec4 eye;          // w: seconds
    vec4 toSun;
    vec4 sunLight, skyLight, groundLight;
    vec4 zenith, horizon, sunGlow;
    vec4 fog;          // x: 1 / distance
    vec4 shadowCenter; // w: 1 / reach
    vec4 shadowShape;  // x: evenness, y: 1 / height range
};

vec3 Haze(vec3 direction) {
    float facing = dot(direction, toSun.xyz) * 0.5 + 0.5;
    facing *= facing;
    return mix(horizon.rgb, sunGlow.rgb, facing * facing);
}

vec3 Sky(vec3 direction) {
    return mix(zenith.rgb, Haze(direction), exp(-4.2 * max(direction.y, 0.0)));
}

float Fog(float range) {
    return 1.0 - exp(-range * fog.x);
}

// Slides a point along the sunlight on to a level plane, then spends most of the map near its centre.
vec3 ShadowPlace(vec3 world) {
    vec3 offset = world - shadowCenter.xyz;
    vec2 level = (offset.xz - toSun.xz * (offset.y / toSun.y)) * shadowCenter.w;
    return vec3(level, -offset.y * shadowShape.y);
}
)";

// A copy takes two rows of paint and then three for each piece. The min sends pieces beyond the
// last to the last: with a stride of 5, every piece number lands on row 2, so a mesh with numbered
// pieces can still be placed as one rigid whole. Each row holds one line of an affine matrix,
// which is why vectors are multiplied from the left and a w of 0 leaves out the translation.
const std::string_view Instances = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGloss;
layout(location = 2) in vec4 colorAndGlow;
layout(location = 3) in float piece;

layout(std140) uniform Instances { vec4 rows[1024]; };
#ifdef INSTANCED
uniform int stride;
#define FIRST_ROW (gl_InstanceID * stride)
#define PIECE_ROW (FIRST_ROW + min(2 + int(piece) * 3, stride - 3))
#else
#define FIRST_ROW 0
#define PIECE_ROW 2
#endif

mat3x4 PieceMatrix() {
    int row = PIECE_ROW;
    return mat3x4(rows[row], rows[row + 1], rows[row + 2]);
}
)";

// Paint is squared before lighting and Expose takes the root afterwards, because colours are
// stored with a gamma of 2. A flat value of 1 replaces the vertex colours with white, leaving the
// tint alone. The tiny 1e-9 keeps normalize from dividing by zero. Glow skips the lighting and
// takes only 40% of the haze at full strength. The two outputs, shaded and sunlit, differ only in
// the direct light; without shadows the lit one is enough.
const std::string_view MeshVertex = R"(
uniform float unlit;
out vec4 shaded;
#ifndef SUNLIT_EVERYWHERE
out vec3 sunlit;
out vec3 shadowPlace;
#endif

float Pow7(float x) { float x2 = x * x; return x2 * x2 * x2 * x; }

vec3 Expose(vec3 light) {
    return sqrt(1.0 - exp(-1.25 * light));
}

void main() {
    mat3x4 matrix = PieceMatrix();
    vec4 tint = rows[FIRST_ROW];
    vec4 emissionAndFlat = rows[FIRST_ROW + 1];
    vec3 world = vec4(position, 1.0) * matrix;
    vec3 normal = normalize(vec4(normalAndGloss.xyz, 0.0) * matrix + 1e-9);
    float range = distance(world, eye.xyz);
    vec3 ray = (world - eye.xyz) / range;

    vec3 paint = mix(colorAndGlow.rgb, vec3(1.0), emissionAndFlat.w) * tint.rgb;
    vec3 albedo = paint * paint;
    float gloss = normalAndGloss.w;
    vec3 mirrored = reflect(ray, normal);
    float grazing = 1.0 - abs(dot(ray, normal));
    float facing = dot(normal, toSun.xyz);

    vec3 fill = mix(groundLight.rgb, skyLight.rgb, normal.y * 0.5 + 0.5) * (1.0 + 0.2 * facing);
    vec3 ambient = albedo * fill + gloss * skyLight.rgb * smoothstep(-0.2, 0.5, mirrored.y) * (0.03 + 0.16 * grazing * grazing * grazing);
    vec3 glint = (albedo * 1.5 + 0.12) * gloss * Pow7(max(dot(mirrored, toSun.xyz), 0.0));
    vec3 direct = sunLight.rgb * (albedo * max(facing, 0.0) + glint * step(0.0, facing));

    float glow = max(colorAndGlow.a, unlit);
    float haze = Fog(range) * (1.0 - 0.6 * glow);
    vec3 air = Haze(ray);
    vec3 lit = mix(mix(Expose(ambient + direct), paint, glow) + emissionAndFlat.rgb, air, haze);
#ifdef SUNLIT_EVERYWHERE
    shaded = vec4(lit, tint.a);
#else
    shaded = vec4(mix(mix(Expose(ambient), paint, glow) + emissionAndFlat.rgb, air, haze), tint.a);
    sunlit = lit;
    shadowPlace = ShadowPlace(world);
#endif
    gl_Position = viewProjection * vec4(world, 1.0);
}
)";

// Dividing by the mix enlarges the centre of the shadow map but leaves a radius of 1 where it is:
// with an evenness of 0.14, a radius of 0.1 moves out to 0.1 / 0.226, about 0.44. From a radius of
// 0.875 shadows fade, and from 1 on all is in the sun, so what lies outside the map never picks up
// a stray shadow.
const std::string_view MeshFragment = R"(
in vec4 shaded;
out vec4 result;

#ifdef SUNLIT_EVERYWHERE
void main() {
    result = vec4(shaded.rgb, 1.0) * shaded.a;
}
#else
uniform highp sampler2DShadow shadowMap;
in vec3 sunlit;
in vec3 shadowPlace;

void main() {
    float radius = length(shadowPlace.xy);
    vec2 place = shadowPlace.xy / mix(radius, 1.0, shadowShape.x);
    float sun = texture(shadowMap, vec3(place, shadowPlace.z) * 0.5 + 0.5);
    sun = max(sun, clamp(radius * 8.0 - 7.0, 0.0, 1.0));
    result = vec4(mix(shaded.rgb, sunlit, sun), 1.0) * shaded.a;
}
#endif
)";

// The warp must be the same as in MeshFragment, or lookups would land beside the casters. Clamping
// the depth keeps casters above or below the height range in the map instead of having them
// clipped away.
const std::string_view ShadowVertex = R"(
void main() {
    vec3 place = ShadowPlace(vec4(position, 1.0) * PieceMatrix());
    gl_Position = vec4(place.xy / mix(length(place.xy), 1.0, shadowShape.x), clamp(place.z, -1.0, 1.0), 1.0);
}
)";

// Only depth is recorded, so there is no colour to write.
const std::string_view ShadowFragment = R"(
void main() {}
)";

// Multiplying by w cancels the perspective division, so an outline is as wide on a distant model
// as on a near one. The second paint row carries the width in x.
const std::string_view OutlineVertex = R"(
uniform vec2 shift;
out vec4 color;

void main() {
    color = rows[FIRST_ROW];
    gl_Position = viewProjection * vec4(vec4(position, 1.0) * PieceMatrix(), 1.0);
    gl_Position.xy += shift * rows[FIRST_ROW + 1].x * gl_Position.w;
}
)";

// The dome is centred on the eye, so a vertex position is also its viewing direction. The alpha of
// a vertex is not opacity but how far its own colour covers the computed sky: 0 shows pure sky, 1
// pure paint.
const std::string_view SkyVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec4 colorAndCover;
uniform mat4 skyProjection;
out vec4 color;

void main() {
    color = vec4(mix(Sky(normalize(position)), colorAndCover.rgb, colorAndCover.a), 1.0);
    gl_Position = skyProjection * vec4(position, 1.0);
}
)";

// Serves both the outlines and the sky, whose vertex stages must therefore name their output
// color.
const std::string_view PlainFragment = R"(
in vec4 color;
out vec4 result;

void main() {
    result = color;
}
)";

// The normal's x and z hold the facet's own phases, the gloss its depth.
const std::string_view WaterVertex = R"(
out vec3 color;
out vec4 foam;
out vec2 breaker; // its phase, and the share of it that is white

void main() {
    vec3 world = vec4(position, 1.0) * PieceMatrix();
    float waveHeight = rows[FIRST_ROW + 1].x;
    float seconds = eye.w;
    float swell = sin(world.x * 0.31 + world.z * 0.47 + seconds * 1.1) + sin(world.x * 0.53 - world.z * 0.23 + seconds * 0.8);
    world.y += swell * 0.5 * waveHeight;
    float range = distance(world, eye.xyz);
    vec3 ray = (world - eye.xyz) / range;

    vec2 tilt = sin(normalAndGloss.xz * 3.14 + seconds * vec2(0.9, 1.3)) * 0.045;
    vec3 mirrored = reflect(ray, normalize(vec3(tilt.x, 1.0, tilt.y)));
    float grazing = pow(1.0 - abs(mirrored.y), 5.0);
    vec3 light = sqrt(min(skyLight.rgb + sunLight.rgb * toSun.y, 1.0));
    color = mix(colorAndGlow.rgb * light * (1.0 + tilt.x), Sky(vec3(mirrored.x, abs(mirrored.y) + 0.08, mirrored.z)), 0.08 + 0.4 * grazing);
    color += sunGlow.rgb * 0.5 * pow(max(dot(mirrored, toSun.xyz), 0.0), 40.0);

    float haze = Fog(range);
    color = mix(color, Haze(ray), haze);
    foam = vec4(mix(light * 0.95, Haze(ray), haze), normalAndGloss.w * 2.0 + swell * (0.5 * waveHeight - 0.04));
    breaker = vec2(foam.a * 1.9 + seconds * 0.17, waveHeight * (1.5 - foam.a) * (1.0 + 0.5 * sin(world.x * 0.17)));
    gl_Position = viewProjection * vec4(world, 1.0);
}
)";

const std::string_view WaterFragment = R"(
in vec3 color;
in vec4 foam;
in vec2 breaker;
out vec4 result;

void main() {
    float surf = 0.55 * step(foam.a, 0.1) + 0.25 * step(foam.a, 0.26);
    surf = max(surf, 0.7 * step(fract(breaker.x), breaker.y));
    result = vec4(mix(color, foam.rgb, surf), 1.0);
}
)";

// Corners arrive already placed in the world, so no instance rows are needed. Alpha is multiplied
// into the colour last: a glow of 1.5 keeps the full colour but halves the alpha, which lets half
// of the background through under the added light.
const std::string_view SpriteVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 placeAndGlow;
layout(location = 2) in vec4 paint;
out vec2 place;
out vec4 color;

void main() {
    float range = distance(position, eye.xyz);
    float glow = placeAndGlow.z;
    vec3 light = sqrt(min(skyLight.rgb + sunLight.rgb * 0.4, 1.0));
    vec3 lit = mix(paint.rgb * light, Haze((position - eye.xyz) / max(range, 1e-3)), Fog(range) * 0.8);
    // Glow up to 1 ignores the light; from there to 2 it stops hiding what is behind.
    color = vec4(mix(lit, paint.rgb, min(glow, 1.0)), min(2.0 - glow, 1.0)) * paint.a;
    place = placeAndGlow.xy;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// Both the texel and the colour have their alpha multiplied in, and so does their product.
const std::string_view SpriteFragment = R"(
uniform sampler2D atlas;
in vec2 place;
in vec4 color;
out vec4 result;

void main() {
    result = texture(atlas, place) * color;
}
)";

// Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3): one triangle that covers the screen
// without a diagonal seam and without any vertex data.
const std::string_view PostVertex = R"(
out vec2 place;

void main() {
    place = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Where the blur is 0, all four samples fall on the pixel itself, so what is in focus is
// unchanged. The sharp variant fetches texels by pixel position, so scene and target must be
// equally large. Contrast turns around 0.5: at 1.5, a value of 0.7 becomes 0.8.
const std::string_view PostFragment = R"(
uniform sampler2D scene;
uniform vec4 tintAndSaturation;
uniform vec4 vignette;
uniform float contrast;
in vec2 place;
out vec4 result;

#ifdef DEPTH_OF_FIELD
uniform highp sampler2D depth;
uniform vec4 focus; // the depths where blur starts and is full; the full radius in x and y

vec3 SceneColor() {
    float blur = smoothstep(focus.x, focus.y, texture(depth, place).r);
    vec2 reach = focus.zw * blur;
    return 0.25 * (texture(scene, place + reach * vec2(0.9, 0.4)).rgb + texture(scene, place + reach * vec2(-0.4, 0.9)).rgb +
                   texture(scene, place - reach * vec2(0.9, 0.4)).rgb + texture(scene, place - reach * vec2(-0.4, 0.9)).rgb);
}
#else
vec3 SceneColor() {
    return texelFetch(scene, ivec2(gl_FragCoord.xy), 0).rgb;
}
#endif

void main() {
    vec3 color = SceneColor();
    color = mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, tintAndSaturation.a) * tintAndSaturation.rgb;
    color = (color - 0.5) * contrast + 0.5;
    float edge = smoothstep(0.25, 0.8, distance(place, vec2(0.5)));
    result = vec4(mix(color, vignette.rgb, min(edge * vignette.a, 1.0)), 1.0);
}
)";

}  // namespace shaders
