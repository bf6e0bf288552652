#pragma once

#include "engine/scene/component.h"

/// Something of an object that a tween can read and write; two with one owner and name are the same.
template <class T>
struct Property {
    Owner owner;
    std::string name;
    std::function<T()> get;
    std::function<void(T)> set;
};

Property<Vec3> PositionOf(Ref<SceneNode> node);
Property<Vec3> LocalPositionOf(Ref<SceneNode> node);
Property<Vec3> ScaleOf(Ref<SceneNode> node);
Property<Rotation> RotationOf(Ref<SceneNode> node);
Property<Rotation> LocalRotationOf(Ref<SceneNode> node);
/// Local Euler degrees, for punches, shakes and turns of more than half a circle.
Property<Vec3> AnglesOf(Ref<SceneNode> node);

/// Throws when the component's table has no such field of that shape.
const Field& FindTweenedField(const Component& component, std::string_view name, const Shape& shape);

/// A field of a component's table: `FieldOf<Color>(image, "color")`.
template <class T>
Property<T> FieldOf(Ref<Component> component, std::string_view name) {
    const Field* field = &FindTweenedField(*component, name, ShapeFor<T>::shape);
    T* variable = static_cast<T*>(field->In(component->Reflect()).address);
    return {component, std::string(name), [variable] { return *variable; },
            [component, field, variable](T value) {
                *variable = value;
                component->OnFieldWritten(*field);
            }};
}

/// A getter and its setter: `PropertyOf(slider, &Slider::Value, &Slider::SetValue)`.
template <class Class, class Getter, class Setter>
auto PropertyOf(Ref<Class> object, Getter getter, Setter setter) {
    using T = std::decay_t<std::invoke_result_t<Getter, Class&>>;
    return Property<T>{object, std::string(reinterpret_cast<const char*>(&setter), sizeof setter),
                       [object, getter] { return std::invoke(getter, *object); },
                       [object, setter](T value) { std::invoke(setter, *object, value); }};
}

/// One number of a vector or colour: `PartOf(ScaleOf(node), &Vec3::x)`.
template <class T>
Property<float> PartOf(Property<T> whole, float T::*part) {
    return {whole.owner, whole.name + std::string(reinterpret_cast<const char*>(&part), sizeof part),
            [whole, part] { return whole.get().*part; },
            [whole, part](float value) {
                T changed = whole.get();
                changed.*part = value;
                whole.set(changed);
            }};
}

/// The field "color" of an image, a text or any other component that has one.
inline Property<Color> ColorOf(Ref<Component> component) { return FieldOf<Color>(component, "color"); }
inline Property<float> AlphaOf(Ref<Component> component) { return PartOf(ColorOf(component), &Color::a); }
