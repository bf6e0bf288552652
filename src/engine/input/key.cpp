/*
 * Finds a key by its lower-cased enum name in a map built on the first call, where Digit1 is
 * listed as 1.
 */
#include "engine/input/key.h"

#include "engine/base/text.h"
#include "engine/data/enumeration.h"

std::optional<Key> KeyNamed(std::string_view name) {
    static const std::map<std::string, Key> keys = [] {
        std::map<std::string, Key> byName;
        for (const Key key : AllValues<Key>()) byName[ToLower(ReplaceAll(NameOf(key), "Digit", ""))] = key;
        return byName;
    }();
    const auto found = keys.find(ToLower(name));
    return found == keys.end() ? std::nullopt : std::optional(found->second);
}
