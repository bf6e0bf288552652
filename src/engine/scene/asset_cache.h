#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Keeps what the game makes from its content on first use, such as rendered pictures and synthesised sounds, in the
/// data folder's cache/ from run to run. An entry is found by a hash of everything that it was made from; a new build
/// of the game starts afresh. A damaged or missing entry is simply made again.
namespace AssetCache {

/// Folds bytes into a hash of what an entry is made from.
class Key {
public:
    Key& Add(std::span<const std::byte> bytes);
    template <class T>
        requires std::is_trivially_copyable_v<T>
    Key& Add(const T& value) {
        return Add(std::as_bytes(std::span(&value, 1)));
    }
    template <class T>
    Key& AddAll(std::span<const T> values) {
        return Add(std::as_bytes(values));
    }
    uint64_t Value() const { return hash; }

private:
    uint64_t hash = 0xcbf29ce484222325;
};

/// None without a data folder, or when nothing sound is kept under that key.
std::optional<std::string> Read(std::string_view kind, Key key);
/// A failure to write, as on a full disk, only costs the next run the time to make it again.
void Write(std::string_view kind, Key key, std::span<const std::byte> bytes);

}  // namespace AssetCache
