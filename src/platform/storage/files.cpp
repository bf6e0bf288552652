/*
 * Writes a file by filling a sibling, syncing it and renaming it over the target, so the target's
 * name never leads to half-written bytes. Reading collects the whole file in blocks. Failed system
 * calls end in Fail, which throws errno as a std::system_error.
 */
#include "platform/storage/files.h"

#include <fcntl.h>

#include <array>
#include <cstdio>

#include "platform/storage/descriptor.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* step, const fs::path& file) {
    // Saved first, since building the message may change errno.
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), std::string("cannot ") + step + " " + file.string());
}

void WriteAndSync(const fs::path& file, std::string_view bytes, const WriteSteps& steps) {
    const Descriptor output(steps.open(file.c_str()));
    if (!output.IsOpen()) Fail("create", file);
    // A write may take fewer bytes than offered: if 4 of 10 go, the next turn offers the other 6.
    // An interrupted one is repeated unchanged.
    while (!bytes.empty()) {
        const ssize_t written = steps.write(output.number, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<size_t>(written));
        else if (errno != EINTR)
            Fail("write", file);
    }
    if (steps.sync(output.number) != 0) Fail("sync", file);
}

}  // namespace

const WriteSteps& WriteSteps::Real() {
    static const WriteSteps real{
        [](const char* path) { return ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR); },
        ::write, ::fsync, ::rename};
    return real;
}

void WriteFile(const fs::path& file, std::string_view bytes, const WriteSteps& steps) {
    const fs::path temporary = fs::path(file) += ".tmp";
    try {
        // The sync in here must precede the rename, or a power cut could leave the new name on
        // missing data.
        WriteAndSync(temporary, bytes, steps);
        if (steps.rename(temporary.c_str(), file.c_str()) != 0) Fail("replace", file);
    } catch (const std::system_error&) {
        // With an error code, a failed removal cannot throw and hide the first error.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
}

std::optional<std::string> ReadFile(const fs::path& file) {
    const Descriptor input(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!input.IsOpen() && errno == ENOENT) return std::nullopt;
    if (!input.IsOpen()) Fail("open", file);

    std::string bytes;
    std::array<char, 16384> block{};
    // Zero is the end of the file; -1 also enters the loop, where errno decides.
    while (const ssize_t size = read(input.number, block.data(), block.size())) {
        if (size > 0)
            bytes.append(block.data(), static_cast<size_t>(size));
        else if (errno != EINTR)
            Fail("read", file);
    }
    return bytes;
}

}  // namespace platform
