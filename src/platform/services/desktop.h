#pragma once

#include <string>

/// Hands things to the player's other programs; a run without a window only logs and remembers them.
namespace platform::Desktop {
/// Opens a web address in the browser, and refuses any other kind.
void OpenAddress(const std::string& url);
void SetClipboard(const std::string& text);
/// What the game last put there.
const std::string& Clipboard();
void ShowNotice(const std::string& title, const std::string& text);
}  // namespace platform::Desktop
