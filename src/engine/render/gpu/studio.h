#pragma once

#include "engine/render/gl.h"
#include "engine/render/mesh.h"

class Camera;
class Minimap;

/// Draws into the textures of pictures, even in the middle of a pass.
namespace Studio {
/// Frames a mesh to fill the texture, seen along `turn`, on a clear background.
void Portray(const Mesh& mesh, Vec3 turn, float zoom, std::optional<Vec3> focus, const gl::Texture& into);
void Film(const Camera& camera, const gl::Texture& into);
void Chart(const Minimap& minimap, const gl::Texture& into);
/// The RGBA pixels of a texture, from the bottom row up, as the texture is filled.
std::vector<uint8_t> Read(const gl::Texture& texture);
}  // namespace Studio
