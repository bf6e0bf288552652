#pragma once

#include <array>

#include "engine/scene/component.h"

/// The numbers of a value: one, or those of a vector or colour.
using Lanes = std::array<float, 4>;

/// What a track sets, once its node is known.
struct TrackTarget {
    enum class Kind { Position, Rotation, Scale, Active, Enabled, Field };

    Kind kind = Kind::Position;
    const Type* type = nullptr;
    const Field* field = nullptr;

    bool operator==(const TrackTarget&) const = default;

    const Shape& ValueShape() const;
    /// 0 for a field that is not made of numbers, such as a text or a picture.
    int32_t LaneCount() const;
    bool Glides() const;
    /// The node or the component on it; empty when it has none of the type.
    Owner On(Ref<SceneNode> node) const;
    Lanes Get(Object& object) const;
    void Set(Object& object, const Lanes& lanes) const;
    /// Throws ContentError on a value of another shape.
    Lanes Parse(const Value& written) const;
    void SetWritten(Object& object, const Value& written) const;
};
