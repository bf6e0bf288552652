/*
 * Gives node properties, component switches and component fields one common form of up to four
 * floats. The value's shape decides the lane count, whether it glides and how it is parsed, while
 * the kind decides which accessor Get and Set use. Fields with no lanes go through SetWritten
 * instead.
 */
#include "engine/animation/track_target.h"

#include <cstring>

#include "engine/data/content_reader.h"

namespace {

template <class T>
bool Is(const Shape& shape) {
    // Shapes are told apart by address, which relies on one shape object for each type.
    return &shape == &ShapeFor<T>::shape;
}

int32_t FloatsIn(const Shape& shape) {
    return Is<float>(shape) ? 1 : Is<Vec2>(shape) ? 2 : Is<Vec3>(shape) ? 3 : Is<Color>(shape) ? 4 : 0;
}

Lanes ToLanes(Vec3 v) { return {v.x, v.y, v.z, 0}; }
Lanes ToLanes(bool flag) { return {flag ? 1.0f : 0.0f}; }

// Neither cast is checked, so the object must come from On of the same target: a component when
// the target has a type, otherwise the node.
Component& AsComponent(Object& object) { return static_cast<Component&>(object); }
SceneNode& AsNode(Object& object) { return static_cast<SceneNode&>(object); }

}  // namespace

const Shape& TrackTarget::ValueShape() const {
    if (kind == Kind::Field) return *field->shape;
    // Rotations count as three numbers because they are animated as Euler angles.
    return kind == Kind::Active || kind == Kind::Enabled ? ShapeFor<bool>::shape : ShapeFor<Vec3>::shape;
}

// A flag takes one lane but has no floats, so Glides is false for it and it switches at its keys.
int32_t TrackTarget::LaneCount() const { return Is<bool>(ValueShape()) ? 1 : FloatsIn(ValueShape()); }

bool TrackTarget::Glides() const { return FloatsIn(ValueShape()) > 0; }

Owner TrackTarget::On(Ref<SceneNode> node) const {
    if (!type || !node) return node;
    // The first matching component wins when a node has several.
    for (int32_t i = 0; i < node->ComponentCount(); ++i)
        if (node->ComponentAt(i)->IsA(*type)) return node->ComponentAt(i);
    return {};
}

Lanes TrackTarget::Get(Object& object) const {
    switch (kind) {
        case Kind::Position: return ToLanes(AsNode(object).LocalPosition());
        case Kind::Rotation: return ToLanes(AsNode(object).LocalEulerAngles());
        case Kind::Scale: return ToLanes(AsNode(object).LocalScale());
        case Kind::Active: return ToLanes(AsNode(object).IsActiveSelf());
        case Kind::Enabled: return ToLanes(AsComponent(object).IsEnabled());
        case Kind::Field: break;
    }
    const Place place = field->In(object.Reflect());
    if (Is<bool>(*place.shape)) return ToLanes(*static_cast<bool*>(place.address));
    Lanes lanes{};
    // Copies the leading floats straight from the field; a field without any copies nothing and
    // reads as zeros.
    std::memcpy(lanes.data(), place.address, FloatsIn(*place.shape) * sizeof(float));
    return lanes;
}

void TrackTarget::Set(Object& object, const Lanes& lanes) const {
    const Vec3 vector{lanes[0], lanes[1], lanes[2]};
    const bool flag = lanes[0] != 0;
    switch (kind) {
        case Kind::Position: return AsNode(object).SetLocalPosition(vector);
        case Kind::Rotation: return AsNode(object).SetLocalEulerAngles(vector);
        case Kind::Scale: return AsNode(object).SetLocalScale(vector);
        case Kind::Active: return AsNode(object).SetActive(flag);
        case Kind::Enabled: return AsComponent(object).SetEnabled(flag);
        case Kind::Field: break;
    }
    const Place place = field->In(object.Reflect());
    if (Is<bool>(*place.shape)) *static_cast<bool*>(place.address) = flag;
    // For a flag the float count is 0, so this copy leaves the byte set above alone.
    std::memcpy(place.address, lanes.data(), FloatsIn(*place.shape) * sizeof(float));
    // The field was changed directly in memory, so the component has to be told afterwards.
    AsComponent(object).OnFieldWritten(*field);
}

Lanes TrackTarget::Parse(const Value& written) const {
    const Shape& shape = ValueShape();
    if (Is<bool>(shape)) return ToLanes(written.AsBool());
    if (Is<float>(shape)) return {written.AsFloat()};
    if (Is<Vec3>(shape)) return ToLanes(Read<Vec3>(written));
    if (Is<Color>(shape)) return std::bit_cast<Lanes>(Read<Color>(written));
    // Shapes without lanes give zeros here; Track keeps their written value beside the key.
    if (!Is<Vec2>(shape)) return {};
    const auto [x, y] = Read<Vec2>(written);
    return {x, y};
}

void TrackTarget::SetWritten(Object& object, const Value& written) const {
    ContentReader().Read(field->In(object.Reflect()), written);
    AsComponent(object).OnFieldWritten(*field);
}
