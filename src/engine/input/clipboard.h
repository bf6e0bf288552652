#pragma once

#include <string>

/// Does nothing without a window.
void CopyToSystemClipboard(const std::string& text);
