#pragma once

#include <filesystem>

#include "engine/data/value.h"

/// The YAML documents of this run, by path without the ending. A file with an `entries` map stands for a folder.
namespace ContentFiles {
/// Adds a folder of content; where two hold the same path, the later one wins.
void Mount(const std::filesystem::path& folder);
/// Adds one document that is in no file.
void Add(std::string_view path, Value document);

/// Null when there is none. Throws ContentError when its file is broken.
const Value* Find(std::string_view path);
/// Every document in a folder and those below it, ordered by path.
std::vector<std::string> List(std::string_view folder);
/// At a scene change: lets go of what was read from the files that nobody asked for through the last few, which are
/// read again when they are next asked for. What Find gave for them is then gone.
void ForgetIdle();
/// The same without opening anything: a file of entries is listed as itself.
std::vector<std::string> ListFiles(std::string_view folder);

/// The bytes of a file that is no document, by its path with the ending; empty when there is none.
std::string ReadBytes(std::string_view path);

/// Throws unless the value is a path that stays inside the content.
std::string ReadPath(const Value& written);
/// The last part of a path.
std::string_view NameIn(std::string_view path);
}  // namespace ContentFiles
