/*
 * Builds the sky of a Lighting as meshes around the origin, and registers the fields of Lighting
 * and Environment. SkyMeshes builds on first use and keeps the result: one mesh holds the dome,
 * stars and sun, and each cloud adds another. ToSun both places the sun's discs and shades the
 * clouds, so the two agree. Because the meshes are kept, changing a field after the first call
 * does not alter them.
 */
#include "engine/render/land/environment.h"

#include "engine/base/random.h"
#include "engine/render/models/shape_faces.h"

namespace {

// Stars and sun must stay inside the dome's flat faces, which dip below its radius: those from 62
// to 90 degrees come as near as about 1.94.
constexpr float DomeRadius = 2, SunDistance = 1.8f, StarDistance = 1.9f;
constexpr float LowestSun = 6;

/// The turn that looks this many degrees above the horizon.
Rotation Facing(float height, float bearing) { return Rotation::Euler(-height, bearing, 0); }

void AddDome(Mesh& sky) {
    // Bands are narrowest just above the horizon. At -90 and 90 two corners of each face coincide,
    // which closes the dome with fans of triangles.
    constexpr std::array Heights{-90.0f, -10.0f, 0.0f,  2.0f,  4.0f,  7.0f,  10.0f,
                                 14.0f,  19.0f,  25.0f, 33.0f, 45.0f, 62.0f, 90.0f};
    constexpr float Step = 12;
    const auto point = [](float height, float bearing) { return Facing(height, bearing) * Vec3::Forward * DomeRadius; };
    for (size_t i = 1; i < Heights.size(); ++i) {
        for (float bearing = 0; bearing < 360; bearing += Step) {
            sky.AddFace(std::array{point(Heights[i - 1], bearing), point(Heights[i], bearing),
                                   point(Heights[i], bearing + Step), point(Heights[i - 1], bearing + Step)},
                        {});
        }
    }
}

/// A polygon that faces the origin and covers the sky by `cover` at its centre and `rimCover` at its rim.
void AddDisc(Mesh& sky, Rotation facing, float distance, float radius, int32_t sides, Finish center, float rimCover) {
    // The radius is measured at distance 1 and scales with the distance, so 0.2 spans about 11
    // degrees to each side however far away the disc is.
    const auto rim = [&](int32_t i) {
        const float angle = -2 * Pi * i / sides;
        return facing * Vec3{std::cos(angle) * radius, std::sin(angle) * radius, 1} * distance;
    };
    for (int32_t i = 0; i < sides; ++i) {
        sky.AddFace(std::array{rim(i), rim(i + 1), facing * Vec3::Forward * distance}, {center.color, 0, rimCover});
        // The centre is the last corner added, so this replaces its finish alone and lets the
        // cover change from centre to rim.
        sky.finishes.back() = center;
    }
}

/// A row of flat-bottomed puffs along x, about 1 wide.
std::vector<Face> CloudFaces(RandomStream& random) {
    const int32_t puffs = random.Range(3, 6);
    std::vector<Face> cloud;
    for (int32_t i = 0; i < puffs; ++i) {
        // Spaces the puffs evenly about 0: four of them lie at -0.375, -0.125, 0.125 and 0.375,
        // and the outer ones are smaller.
        const float along = (i + 0.5f) / puffs - 0.5f;
        const float radius = random.Range(0.2f, 0.3f) * (1 - std::abs(along) * 1.1f);
        std::vector<Face> puff = SphereFaces({radius * 1.3f, radius * 0.62f, radius}, 7);
        const Vec3 center{along, radius * 0.14f, random.Range(-0.1f, 0.1f)};
        Transform(puff, Affine::From(center, Rotation::Euler(0, random.Range(-40.0f, 40.0f), random.Range(-8.0f, 8.0f)),
                                     Vec3::One));
        cloud.insert(cloud.end(), puff.begin(), puff.end());
    }
    for (Face& face : cloud) {
        // Flattens just what lies below zero: -0.1 rises to -0.015, while 0.1 stays.
        for (Vec3& corner : face) corner.y = std::max(corner.y, corner.y * 0.15f);
    }
    return cloud;
}

}  // namespace

DEFINE_TYPE(Lighting) {
    type.Folder("lights");
    FIELD(sun);
    FIELD(sunStrength);
    FIELD(sunHeight);
    FIELD(sunBearing);
    FIELD(skyFill);
    FIELD(groundFill);
    FIELD(zenith);
    FIELD(horizon);
    FIELD(sunGlow);
    FIELD(fogDistance);
    FIELD(clouds);
    FIELD(cloudColor);
    FIELD(cloudShade);
    FIELD(stars);
}

// A sun height of 2 or -10 counts as 6, so the direction always points above the horizon.
Vec3 Lighting::ToSun() const { return Facing(std::max(sunHeight, LowestSun), sunBearing) * Vec3::Forward; }

const std::vector<Mesh>& Lighting::SkyMeshes() const {
    if (!skyMeshes.empty()) return skyMeshes;
    // This reference is used up before the clouds are added, because growing the vector may move
    // the dome.
    Mesh& dome = skyMeshes.emplace_back();
    AddDome(dome);
    AddStars(dome);
    AddSun(dome);
    // Seeded by the number of clouds, so the same number gives the same random draws.
    RandomStream random(static_cast<uint64_t>(clouds));
    // Each cloud gets its own sector: of four, the second lies between 90 and 180 degrees.
    for (int32_t i = 0; i < clouds; ++i) skyMeshes.push_back(Cloud((i + random.Fraction()) * 360 / clouds, random));
    return skyMeshes;
}

void Lighting::AddSun(Mesh& sky) const {
    const Rotation facing = Rotation::Look(ToSun());
    const Color core = Lerp(sun, Color::White, 0.7f);
    AddDisc(sky, facing, SunDistance, 0.2f, 24, {core, 0, 0.35f * Clamp01(sunStrength)}, 0);
    // Slightly nearer than the glow, so that the solid disc lies in front of it.
    AddDisc(sky, facing, SunDistance * 0.98f, 0.032f, 24, {core, 0, 1}, 1);
}

void Lighting::AddStars(Mesh& sky) const {
    RandomStream random;
    for (int32_t i = 0; i < stars; ++i) {
        const Vec3 direction = random.OnSphere();
        const float brightness = random.Range(0.3f, 1.0f);
        // Folds the lower half of the sphere up and lifts it, so no star is centred lower than
        // about 6 degrees.
        AddDisc(sky, Rotation::Look(direction.WithY(std::abs(direction.y) + 0.1f)), StarDistance, 0.0018f, 4,
                {Color::White, 0, brightness}, brightness / 2);
    }
}

Mesh Lighting::Cloud(float bearing, RandomStream& random) const {
    // The power favours low clouds: a draw of 0.25 gives 10.25 degrees, not 13.5.
    const float height = 7 + 26 * std::pow(random.Fraction(), 1.5f);
    const Vec3 center = Facing(height, bearing) * Vec3::Forward * random.Range(0.9f, 1.4f);
    const float width = (0.13f + height * 0.009f) * random.Range(0.8f, 1.35f);
    std::vector<Face> faces = CloudFaces(random);
    Transform(faces, Affine::From(center, Facing(height * 0.6f, bearing), Vec3::One * width));

    Mesh cloud;
    for (const Face& face : faces) cloud.AddFace(face, {});
    for (size_t i = 0; i < cloud.positions.size(); ++i) {
        // A normal that is level and at right angles to the sun gets 0.62; turning towards the sun
        // or upwards brightens it.
        const float light = 0.62f + 0.36f * Dot(cloud.normals[i], ToSun()) + 0.34f * cloud.normals[i].y;
        cloud.finishes[i] = {Lerp(cloudShade, cloudColor, light), 0, Lerp(0.55f, 0.92f, height / 20)};
    }
    return cloud;
}

DEFINE_TYPE(Environment) {
    FIELD(light).Main().Required();
    FIELD(shadowReach);
}
