#pragma once

#include <filesystem>

/// The content that belongs to this program: beside an installed one, or in the checkout that it was built in.
std::filesystem::path ShippedContentFolder();
/// $XDG_DATA_HOME/ashfall.
std::filesystem::path DefaultDataFolder();

/// A new empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};
