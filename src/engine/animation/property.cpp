/*
 * Wraps pairs of node accessors as properties that tweens can read and write. PropertyOf builds
 * each name from the bytes of the setter, so the choice of setter decides which properties count
 * as the same.
 */
#include "engine/animation/property.h"

Property<Vec3> PositionOf(Ref<SceneNode> node) {
    return PropertyOf(node, &SceneNode::Position, &SceneNode::SetPosition);
}

Property<Vec3> LocalPositionOf(Ref<SceneNode> node) {
    return PropertyOf(node, &SceneNode::LocalPosition, &SceneNode::SetLocalPosition);
}

Property<Vec3> ScaleOf(Ref<SceneNode> node) {
    return PropertyOf(node, &SceneNode::LocalScale, &SceneNode::SetLocalScale);
}

Property<Rotation> RotationOf(Ref<SceneNode> node) {
    return PropertyOf(node, &SceneNode::WorldRotation, &SceneNode::SetWorldRotation);
}

Property<Rotation> LocalRotationOf(Ref<SceneNode> node) {
    return PropertyOf(node, &SceneNode::LocalRotation, &SceneNode::SetLocalRotation);
}

Property<Vec3> AnglesOf(Ref<SceneNode> node) {
    return PropertyOf(node, &SceneNode::LocalEulerAngles, &SceneNode::SetLocalEulerAngles);
}

const Field& FindTweenedField(const Component& component, std::string_view name, const Shape& shape) {
    // FieldOf casts the field's address to the tweened type, and this check is what makes the cast
    // valid. Shapes are compared by address, not by content.
    const Field* field = component.GetType().FindField(name);
    if (field && field->shape == &shape) return *field;
    throw std::invalid_argument(fmt::format("{} has no field {} of the tweened type", component.GetType().name, name));
}
