#pragma once

#include "engine/render/mesh.h"
#include "engine/render/running_list.h"
#include "engine/scene/component.h"

/// The light, air and sky of a time of day. Its defaults are those of a photographer's studio.
class Lighting : public Asset {
    DECLARE_TYPE(Lighting, Asset);

public:
    Vec3 ToSun() const;
    /// The dome, sun, stars and clouds around the origin, at most 2 away. Glow is how much they hide the sky's colour.
    const std::vector<Mesh>& SkyMeshes() const;

    Color sun = Color::Bytes(255, 244, 224);
    float sunStrength = 1.7f;
    float sunHeight = 48;
    float sunBearing = -140;
    Color skyFill = Color::Bytes(196, 208, 230);
    Color groundFill = Color::Bytes(150, 140, 128);
    Color zenith = Color::Bytes(70, 130, 200);
    Color horizon = Color::Bytes(200, 220, 230);
    Color sunGlow = Color::Bytes(250, 236, 205);
    /// Where the air hides about two thirds of what is seen.
    float fogDistance = 1e6f;

private:
    void AddSun(Mesh& sky) const;
    void AddStars(Mesh& sky) const;
    Mesh Cloud(float bearing, class RandomStream& random) const;

    int32_t clouds = 0;
    Color cloudColor;
    Color cloudShade = Color::Grey;
    int32_t stars = 0;
    mutable std::vector<Mesh> skyMeshes;
};

/// Lights the scene; of several, the one enabled last.
class Environment : public Component, public RunningList<Environment> {
    DECLARE_TYPE(Environment, Component);

public:
    std::shared_ptr<Lighting> light;
    float shadowReach = 130;

private:
    void OnEnable() override { JoinRunning(); }
    void OnDisable() override { LeaveRunning(); }
};
