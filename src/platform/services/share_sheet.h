#pragma once

#include <functional>
#include <string>

#include "engine/data/object.h"

/// Sharing, which on a desktop puts the text and link on the clipboard.
namespace platform::ShareSheet {
enum class Result { Unknown, Shared, NotShared };

/// What to share; a clipboard has no use for the picture.
struct Share {
    std::string text, link, imageName, imageAsset;
};

/// The target of a share that went to the clipboard.
inline constexpr std::string_view ClipboardTarget = "clipboard";

/// `target` names the application that was chosen.
void Open(Share share, Owner owner, std::function<void(Result result, const std::string& target)> done);
}  // namespace platform::ShareSheet
