#pragma once

#include "engine/render/camera_view.h"
#include "engine/render/gl.h"
#include "engine/render/post_volume.h"

/// Copies a drawn scene to the bound target through a post-processing profile.
class PostPainter {
public:
    /// It lives as long as the context.
    static PostPainter& Instance();
    static bool Blurs(const PostProfile& profile) { return profile.depthOfField && profile.depthOfField->active; }

    void Paint(const PostProfile& profile, const CameraView& view, const gl::Texture& color,
               const gl::Texture& depth) const;

private:
    PostPainter();

    gl::Shader sharp;
    gl::Shader blurring;
    gl::VertexBuffer noVertices;
};
