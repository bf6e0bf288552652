#pragma once

#include "engine/ui/ui_rect.h"

/// Resizes its node to what the node's layout or text needs.
class SizeFitter : public Component {
    DECLARE_TYPE(SizeFitter, Component);

public:
    enum class Fits { Width, Height, Both };

    bool FitsWidth() const { return fits != Fits::Height; }
    bool FitsHeight() const { return fits != Fits::Width; }
    /// The size that a node of this size should take.
    Vec2 Fit(Vec2 size) const;
    /// Fits now, instead of at the frame's end.
    void Rebuild() { UiRect::Of(Node())->RebuildLayout(); }

    Fits fits = Fits::Both;
    Vec2 minimum;
    /// Never smaller than the parent, so that a short row still lies where a full one would.
    bool atLeastParent = false;

private:
    Vec2 Least() const;
};
