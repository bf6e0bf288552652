#pragma once

#include "engine/base/color.h"
#include "engine/ui/ui_rect.h"

class Painter;

/// Something that is drawn in a node's rectangle.
class Graphic : public Component {
    DECLARE_TYPE(Graphic, Component);

public:
    void SetColor(Color newColor) { color = newColor; }
    void SetAlpha(float alpha) { color.a = alpha; }

    virtual void Paint(Painter& painter, Rect area) = 0;

    Color color;
};
