#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/data/value.h"

/// The game's owner-only folders on this machine; each exists once it has been asked for.
namespace platform::DataFolder {
std::filesystem::path Root();
/// The game's own files, which it may clear.
std::filesystem::path Save();
std::filesystem::path Cache();
std::filesystem::path Logs();

/// Copies an unreadable file into Logs(), so that overwriting it loses nothing.
void SetAside(const std::filesystem::path& file);
/// Hands a JSON file, if there is one, to `read`; when either throws, the file is set aside with a warning.
void LoadJson(const std::filesystem::path& file, const std::function<void(const Value&)>& read);
/// False, with an error in the log, when the file cannot be written.
bool StoreJson(const std::filesystem::path& file, const Value& value);
/// A random id of that many bytes in hex, kept in Root() under the name; one that is missing, unreadable or of another
/// form is made anew.
std::string KeptRandomId(std::string_view name, size_t byteCount);
}  // namespace platform::DataFolder
