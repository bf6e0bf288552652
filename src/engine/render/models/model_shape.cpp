/*
 * Declares the loadable fields of shapes, repeats and pieces, and checks each shape once it is
 * loaded. The code that builds faces indexes lists and divides by counts without checks of its
 * own, so it relies on the rules in OnLoaded.
 */
#include "engine/render/models/model_shape.h"

DEFINE_TYPE(ShapeRepeat) {
    FIELD(count).Main();
    FIELD(step);
    FIELD(turn);
}

DEFINE_TYPE(ModelShape) {
    FIELD(box);
    FIELD(wedge);
    FIELD(cylinder);
    FIELD(cone);
    FIELD(sphere);
    FIELD(lathe);
    FIELD(extrude);
    FIELD(rod);
    FIELD(model);
    FIELD(group);
    FIELD(axis);
    FIELD(sides);
    FIELD(taper);
    FIELD(lean);
    FIELD(bevel);
    FIELD(width);
    FIELD(radius);
    FIELD(endRadius);
    FIELD(open);
    FIELD(at);
    FIELD(turn);
    FIELD(scale);
    FIELD(repeat);
    FIELD(mirror);
    FIELD(color);
    FIELD(shade);
    FIELD(vary);
    FIELD(gloss);
    FIELD(glow);
    FIELD(rough);
    FIELD(colors);
    FIELD(options);
    FIELD(only);
    FIELD(unless);
}

void ModelShape::OnLoaded() {
    const auto require = [this](bool holds, std::string_view rule) {
        if (!holds) throw ContentError(Origin(), rule);
    };
    // An empty list counts as absent, so a shape with an empty group and nothing else is refused,
    // as is one with both a box and a rod.
    const std::array<bool, 10> kinds{box.has_value(),  wedge.has_value(), cylinder.has_value(), !cone.empty(),
                                     !sphere.empty(),  !lathe.empty(),    !extrude.empty(),     !rod.empty(),
                                     model != nullptr, !group.empty()};
    require(std::ranges::count(kinds, true) == 1,
            "a shape is one of box, wedge, cylinder, cone, sphere, lathe, extrude, rod, model and group");
    require(sides >= 3, "a shape has at least 3 sides");
    // Size 0 means that the shape is no cone; with two numbers AxialFaces ends the cone in a
    // point.
    require(cone.size() != 1 && cone.size() <= 3, "a cone is [radius, length] or [radius, length, end radius]");
    // FacesOf takes the first, middle and last entry, which works for one radius or three.
    require(sphere.size() != 2 && sphere.size() <= 3, "a sphere has one radius or three");
    // Rod divides by the number of points less one, so a single point must not get through.
    require(lathe.size() != 1 && rod.size() != 1, "a lathe or rod needs at least 2 points");
    require(extrude.empty() || extrude.size() >= 3, "an outline needs at least 3 points");
}

DEFINE_TYPE(ModelPiece) {
    FIELD(name).Required();
    FIELD(pivot);
    FIELD(shapes);
    FIELD(pieces);
}
