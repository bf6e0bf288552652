#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_layout.h"

/// Words in a rectangle; they may hold <color=...>, <b>, <br> and <icon=name>.
class Text : public Graphic {
    DECLARE_TYPE(Text, Graphic);

public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    void SetText(std::string newText) { text = std::move(newText); }
    /// As a player reads it, without tags.
    const std::string& Plain() { return Layout().Plain(); }
    /// The room that it needs at its full size.
    float PreferredWidth();
    float PreferredHeight(float width);
    /// Where the words lie within `area`.
    Rect InkArea(Rect area);
    /// The middle of the last line's end.
    Vec2 EndOfText(Rect area);

    void Paint(Painter& painter, Rect area) override;

    std::string text;
    float size = 32;
    FontStyle font = FontStyle::Body;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    /// Shrinks, down to half its size, to stay inside the rectangle.
    bool fit = true;
    /// Off for what players type.
    bool markup = true;
    float outline = 0;
    Color outlineColor{0, 0, 0, 0.8f};

private:
    /// The lines as they were last fitted into a rectangle.
    struct Fitted {
        Vec2 room;
        float wantedSize = 0;
        float size = 0;
        std::vector<TextLine> lines;
    };

    const TextLayout& Layout();
    std::vector<TextLine> Break(float width, float atSize);
    const Fitted& FitInto(Vec2 room);
    float LineHeight() const;
    void PaintLines(Painter& painter, Rect area, bool asOutline);

    TextLayout layout;
    std::optional<std::pair<std::string, FontStyle>> laidOutFor;
    Fitted fitted;
};
