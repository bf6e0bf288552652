#pragma once

#include <functional>
#include <string>

#include "engine/data/object.h"

/// Hands things to the player's other programs; a run without a window only logs and remembers them.
namespace platform::Desktop {
/// Opens a web address in the browser, and refuses any other kind. When no program takes the address, `failed` runs
/// in a later frame.
void OpenAddress(const std::string& url, Owner owner = {}, std::function<void()> failed = {});
void SetClipboard(const std::string& text);
/// What the game last put there.
const std::string& Clipboard();
void ShowNotice(const std::string& title, const std::string& text);
}  // namespace platform::Desktop
