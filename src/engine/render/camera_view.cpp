/*
 * Projects points, tests boxes and builds the clip matrix for one camera, with a single formula
 * for perspective and orthographic lenses. The constructor sets either a slope (perspective) or a
 * girth (orthographic) and leaves the other as it was made. HalfExtent adds the two, and the other
 * methods use that sum or its two parts. Changing the lens or size afterwards does not update
 * them, so a changed camera needs a new view.
 */
#include "engine/render/camera_view.h"

CameraView::CameraView(Vec3 position, Rotation rotation, const Lens& lens, Vec2 size, LayerMask layers)
    : pose(Affine::From(position, rotation, Vec3::One)), lens(lens), size(size), layers(layers) {
    const Vec2 shape{size.x / size.y, 1};
    if (lens.orthographic) {
        girth = shape * lens.orthographicSize;
    } else {
        // The clamp keeps the tangent finite and above zero. At 60 degrees the slope is tan 30,
        // about 0.577, so 10 units ahead the view reaches 5.77 up and down.
        slope = shape * std::tan(Clamp(lens.fieldOfView, 0.1f, 179.0f) * DegreesToRadians / 2);
    }
}

Vec2 CameraView::HalfExtent(float distance) const { return girth + slope * distance; }

Vec3 CameraView::ToViewSpace(Vec3 point) const {
    const Vec3 offset = point - pose.origin;
    return {Dot(offset, pose.right), Dot(offset, pose.up), Dot(offset, pose.forward)};
}

Vec3 CameraView::WorldToScreen(Vec3 point) const {
    const Vec3 local = ToViewSpace(point);
    const Vec2 half = HalfExtent(local.z);
    // With a perspective lens the view shrinks to a point in the camera's own plane. The centre of
    // the view stands in for a division by zero.
    if (half.y == 0) return {size.x / 2, size.y / 2, local.z};
    return {(local.x / half.x + 1) * size.x / 2, (local.y / half.y + 1) * size.y / 2, local.z};
}

Vec3 CameraView::ScreenToWorld(Vec3 screenPoint) const {
    const Vec2 half = HalfExtent(screenPoint.z);
    // In perspective a z of 0 gives the camera's position for every pixel, so a ray needs a z
    // other than 0.
    return pose.Point(
        {(screenPoint.x * 2 / size.x - 1) * half.x, (screenPoint.y * 2 / size.y - 1) * half.y, screenPoint.z});
}

bool CameraView::Sees(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec3 center = bounds.Center() - pose.origin;
    const Vec3 half = bounds.Size() / 2;
    const auto liesBeyond = [&](Vec3 outwards, float limit) {
        // How far the box reaches along the normal. The side normals are not of unit length, but
        // reach, centre and limit all scale alike, so the comparison holds.
        const float reach = Dot(half, {std::abs(outwards.x), std::abs(outwards.y), std::abs(outwards.z)});
        return Dot(center, outwards) - reach > limit;
    };
    const Vec3 ahead = pose.forward;
    // A box is rejected only when it lies wholly beyond one plane, so a large one near a corner of
    // the view may pass without being visible.
    return !(liesBeyond(-ahead, -lens.nearClip) || liesBeyond(ahead, lens.farClip) ||
             liesBeyond(pose.right - ahead * slope.x, girth.x) || liesBeyond(-pose.right - ahead * slope.x, girth.x) ||
             liesBeyond(pose.up - ahead * slope.y, girth.y) || liesBeyond(-pose.up - ahead * slope.y, girth.y));
}

float CameraView::ShareOfHeight(float size, Vec3 at) const {
    // Things nearer than the near plane, or behind the camera, are measured as if they lay on it.
    // A thing of size 2, 10 units ahead at 60 degrees, fills 2 / 11.55, about 0.17.
    const float half = HalfExtent(std::max(ToViewSpace(at).z, lens.nearClip)).y;
    return half > 0 ? size / (2 * half) : 1;
}

std::array<float, 16> CameraView::ViewProjection() const {
    const float depth = lens.farClip - lens.nearClip;
    const float sum = lens.farClip + lens.nearClip;
    const Vec2 half = HalfExtent(1);
    // Depth runs from -1 at the near plane to 1 at the far one. In perspective the distance ahead
    // becomes w, and the later division by w makes far things small.
    const auto project = [&](Vec3 v, float w) -> std::array<float, 4> {
        if (lens.orthographic) return {v.x / half.x, v.y / half.y, (2 * v.z - sum * w) / depth, w};
        return {v.x / half.x, v.y / half.y, (sum * v.z - 2 * lens.farClip * lens.nearClip * w) / depth, v.z};
    };
    const Affine view = pose.Inverse();
    // The axes are directions and take a w of 0, so that the camera's position moves only the
    // origin, which takes 1.
    return std::bit_cast<std::array<float, 16>>(
        std::array{project(view.right, 0), project(view.up, 0), project(view.forward, 0), project(view.origin, 1)});
}
