#pragma once

#include <variant>

#include "engine/ui/ui_view.h"

/// What a player sees of the interface now, for plays and fault reports.
class ScreenReading {
public:
    struct Words {
        Ref<SceneNode> node;
        /// On one line, without tags.
        std::string text;
    };
    struct Control {
        Ref<SceneNode> node;
        /// Where a press reaches it.
        Vec2 pixel;
    };

    ScreenReading();

    bool Shows(std::string_view text) const;
    /// The controls that are usable and that nothing covers.
    std::vector<Control> Controls() const;
    /// A pixel at which a press works the control that this node is or lies in, or else why there is none.
    std::variant<Vec2, std::string> Reach(Ref<SceneNode> node) const;
    /// The scene, then each text and each control, one a line.
    std::string Describe() const;

    const UiView view;
    std::vector<Words> texts;
};
