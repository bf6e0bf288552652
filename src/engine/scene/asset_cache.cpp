#include "engine/scene/asset_cache.h"

#include <cstring>
#include <fstream>

#include "engine/base/log.h"
#include "engine/base/version.h"
#include "engine/scene/application.h"

namespace AssetCache {
namespace {

namespace fs = std::filesystem;

constexpr uint64_t Prime = 0x100000001b3;

/// Each entry ends in its length and its hash, so that one cut short or overwritten by junk is seen.
struct Seal {
    uint64_t length;
    uint64_t hash;
};

uint64_t HashOf(std::span<const std::byte> bytes) { return Key().Add(bytes).Value(); }

/// Changes with every build, so that a change to the code that makes the entries is never hidden by old ones.
std::string BuildName() {
    Key build;
    const std::string_view version = ProgramVersion();
    build.AddAll(std::span(version.data(), version.size()));
    std::error_code unknown;
    const fs::path program = fs::read_symlink("/proc/self/exe", unknown);
    build.Add(fs::file_size(program, unknown));
    build.Add(fs::last_write_time(program, unknown).time_since_epoch().count());
    return fmt::format("{:016x}", build.Value());
}

PerRun<std::optional<fs::path>> folder;

/// cache/made/BUILD; the first call of a run removes what earlier builds kept.
std::optional<fs::path> Folder() {
    if (!Application::Exists() || Application::Options().dataFolder.empty()) return std::nullopt;
    if (!*folder) {
        const fs::path made = Application::Options().dataFolder / "cache" / "made";
        const std::string build = BuildName();
        std::error_code failed;
        for (const auto& entry : fs::directory_iterator(made, failed)) {
            if (entry.path().filename() != build) fs::remove_all(entry.path(), failed);
        }
        *folder = made / build;
    }
    return *folder;
}

std::optional<fs::path> FileOf(std::string_view kind, Key key) {
    const auto folder = Folder();
    if (!folder) return std::nullopt;
    return *folder / kind / fmt::format("{:016x}", key.Value());
}

}  // namespace

Key& Key::Add(std::span<const std::byte> bytes) {
    // Eight bytes at a time, since a kept piece of music runs to megabytes.
    size_t done = 0;
    for (uint64_t word = 0; done + sizeof word <= bytes.size(); done += sizeof word) {
        std::memcpy(&word, bytes.data() + done, sizeof word);
        hash = (hash ^ word) * Prime;
    }
    for (; done < bytes.size(); ++done) hash = (hash ^ static_cast<uint8_t>(bytes[done])) * Prime;
    return *this;
}

std::optional<std::string> Read(std::string_view kind, Key key) {
    const auto file = FileOf(kind, key);
    if (!file) return std::nullopt;
    // In one read, since a scene that comes back reads its music and pictures again.
    std::ifstream input(*file, std::ios::binary | std::ios::ate);
    if (!input) return std::nullopt;
    std::string bytes(static_cast<size_t>(std::max<std::streamoff>(input.tellg(), 0)), '\0');
    input.seekg(0);
    input.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!input) bytes.clear();
    Seal seal{};
    if (bytes.size() >= sizeof seal) {
        std::memcpy(&seal, bytes.data() + bytes.size() - sizeof seal, sizeof seal);
        bytes.resize(bytes.size() - sizeof seal);
    }
    if (seal.length == bytes.size() && seal.hash == HashOf(std::as_bytes(std::span(bytes)))) return bytes;
    Log::Info("The kept {} {} is damaged and is made again", kind, file->filename().string());
    return std::nullopt;
}

void Write(std::string_view kind, Key key, std::span<const std::byte> bytes) {
    const auto file = FileOf(kind, key);
    if (!file) return;
    // Written beside its place and renamed into it, so that a reader never meets half an entry of this run.
    const fs::path temporary = fs::path(*file) += ".tmp";
    const Seal seal{bytes.size(), HashOf(bytes)};
    std::error_code failed;
    fs::create_directories(file->parent_path(), failed);
    if (!failed) {
        std::ofstream output(temporary, std::ios::binary | std::ios::trunc);
        output.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        output.write(reinterpret_cast<const char*>(&seal), sizeof seal);
        output.close();
        if (!output) failed = std::make_error_code(std::errc::io_error);
    }
    if (!failed) fs::rename(temporary, *file, failed);
    if (failed) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        Log::Info("Cannot keep the {} {}: {}", kind, file->filename().string(), failed.message());
    }
}

}  // namespace AssetCache
