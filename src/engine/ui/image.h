#pragma once

#include "engine/ui/graphic.h"

class Material;
class Picture;
struct BoxShape;
struct Brush;

/// A picture, an icon, or without either a box, in the colour of the graphic.
class Image : public Graphic {
    DECLARE_TYPE(Image, Graphic);

public:
    enum class Form {
        Box,
        Ring,  ///< Only the border, in the graphic's colour.
        Hole,  ///< Everything around the box.
        None,  ///< Nothing until there is a picture.
    };
    enum class Fill { Whole, Right, Left, Up, Down, Clockwise, Anticlockwise };

    void Paint(Painter& painter, Rect area) override;
    /// Whether it takes the pointer at a point of its node's space; without `blocksPointer`, only solid boxes do.
    bool Blocks(Vec2 point, Rect area) const;
    /// False for a point that `alphaHitThreshold` lets the pointer through.
    bool IsHitAt(Vec2 point, Rect area) const;
    bool IsOpaqueAt(Vec2 point, Rect area) const;
    BoxShape Outline(Rect area) const;

    std::shared_ptr<Picture> picture;
    /// The name of a glyph of the icon font, shown while there is no picture.
    std::string icon;
    bool keepAspect = true;
    /// The width, in the picture's pixels, of a rim that is not stretched.
    float slice = 0;
    /// Its "_ShineLocation", from 0 to 1, sweeps a bright band across.
    std::shared_ptr<Material> material;

    Form form = Form::Box;
    /// Of the corners; a large one makes a pill or a disc.
    float radius = 0;
    /// Cuts the corners straight.
    bool chamfer = false;
    float border = 0;
    Color borderColor;
    /// The width over which the edge fades.
    float softness = 0;
    /// The reach of a shadow below a box, or the offset of one below an icon.
    float shadow = 0;
    /// Multiplies the colour at the bottom, or with `shadeSideways` on the right.
    Color shade;
    bool shadeSideways = false;

    /// The direction in which `fillAmount` grows; beyond 0 and 1 it shows as empty and full.
    Fill fill = Fill::Whole;
    float fillAmount = 1;
    /// Where a round fill starts, in degrees clockwise from the top.
    float fillStart = 0;

    std::optional<bool> blocksPointer;
    float alphaHitThreshold = 0;

private:
    const std::string& IconName() const;
    bool IsBox() const { return !picture && icon.empty() && form == Form::Box; }
    Color BorderColor() const { return borderColor.WithAlpha(borderColor.a * color.a); }
    Rect PictureArea(Rect area) const;
    Brush MakeBrush(Rect area) const;
    void LimitToFill(Painter& painter, Rect area) const;
    void PaintIcon(Painter& painter, Rect area) const;
    void PaintPicture(Painter& painter, Rect area) const;
    void PaintBox(Painter& painter, Rect area) const;
};
