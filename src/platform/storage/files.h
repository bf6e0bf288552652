#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The system calls of a write, replaceable so that tests can fail each in turn.
struct WriteSteps {
    static const WriteSteps& Real();

    std::function<int(const char* path)> open;
    std::function<ssize_t(int file, const void* bytes, size_t size)> write;
    std::function<int(int file)> sync;
    std::function<int(const char* from, const char* to)> rename;
};

/// Replaces an owner-only file so that a failure or a power cut leaves the old one or the new one; throws on failure.
void WriteFile(const std::filesystem::path& file, std::string_view bytes, const WriteSteps& steps = WriteSteps::Real());

/// None when the file does not exist; throws when it exists and cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace platform
