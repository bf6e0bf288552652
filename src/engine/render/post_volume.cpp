/*
 * Describes to the type system the fields of the depth-of-field record, the look asset and the
 * component holding one.
 */
#include "engine/render/post_volume.h"

DEFINE_TYPE(DepthOfField) {
    FIELD(active);
    FIELD(start);
    FIELD(end);
    FIELD(radius);
}

DEFINE_TYPE(PostProfile) {
    type.Folder("looks");
    FIELD(tint);
    FIELD(saturation);
    FIELD(contrast);
    FIELD(vignette);
    FIELD(vignetteColor);
    FIELD(depthOfField);
}

DEFINE_TYPE(PostVolume) { FIELD(profile).Main(); }
