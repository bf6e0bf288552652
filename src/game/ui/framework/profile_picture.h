#pragma once

#include "engine/scene/component.h"

class Picture;

/// The signed-in player's picture from the social network, kept as a file.
namespace ProfilePicture {

/// Null when there is no file, or none that decodes.
std::shared_ptr<Picture> Stored();
/// Does nothing unless somebody is signed in. Only an image that decodes replaces the file, and only then `stored`
/// runs.
void Download(Owner owner, std::function<void()> stored);

}  // namespace ProfilePicture
