#pragma once

#include <string_view>

/// The sources of the world's shader programs.
namespace shaders {

/// The uniforms and functions of light and air that every world program shares.
extern const std::string_view Atmosphere;
/// Finds a vertex's matrix and paint among the instances of a draw call.
extern const std::string_view Instances;

extern const std::string_view MeshVertex, MeshFragment;
extern const std::string_view ShadowVertex, ShadowFragment;
extern const std::string_view OutlineVertex;
extern const std::string_view SkyVertex;
extern const std::string_view PlainFragment;
extern const std::string_view WaterVertex, WaterFragment;
extern const std::string_view SpriteVertex, SpriteFragment;
extern const std::string_view PostVertex, PostFragment;

}  // namespace shaders
