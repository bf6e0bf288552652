/*
 * Answers where the program's content and its saves lie, and makes a scratch folder that goes away
 * with its owner. Whatever cannot be found or made is thrown as an exception.
 */
#include "apps/common/folders.h"

#include <cstdlib>

namespace fs = std::filesystem;

fs::path ShippedContentFolder() {
    const fs::path program = fs::read_symlink("/proc/self/exe");
    // The loop stops before the root, which has no relative path: a program in /opt/a/bin tries
    // /opt/a/bin, /opt/a and /opt.
    for (fs::path folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        for (const char* place : {"share/ashfall/content", "content"}) {
            if (fs::exists(folder / place / "application.yaml")) return folder / place;
        }
    }
    throw std::runtime_error("The game's content is missing: there is none in or above " +
                             program.parent_path().string());
}

fs::path DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "ashfall";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/ashfall";
    throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set; name a folder for the saves with --data");
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "ashfall-XXXXXX";
    // mkdtemp writes the real name over the X's, so `pattern` is copied only afterwards.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "No temporary folder");
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}
