/*
 * Cuts the names of enumeration values out of a function signature and pairs them by position with
 * their numbers, then searches that list in either direction.
 */
#include "engine/data/enumeration.h"

#include <algorithm>

Enumeration::Enumeration(std::string_view signature, const std::vector<int64_t>& numbers) {
    // The signature ends in "[Values = <Kind::First, (Kind)1, Kind::Third>]"; a number without a name is a cast.
    signature.remove_prefix(signature.find("= <") + 3);
    signature.remove_suffix(std::string_view(">]").size());
    for (const int64_t number : numbers) {
        const std::string_view spelling = signature.substr(0, signature.find(", "));
        // The last spelling has no comma after it, so the cut is held to what is left.
        signature.remove_prefix(std::min(spelling.size() + 2, signature.size()));
        // The later of the two marks decides: "Kind::First" keeps "First", while "(Kind)1" ends
        // its cast at the bracket and is dropped.
        const size_t cut = spelling.find_last_of(":)");
        if (cut != spelling.npos && spelling[cut] == ':')
            entries.push_back({std::string(spelling.substr(cut + 1)), number});
    }
}

std::string Enumeration::NameOf(int64_t number) const {
    const auto found = std::ranges::find(entries, number, &Entry::number);
    return found == entries.end() ? std::to_string(number) : found->name;
}

std::optional<int64_t> Enumeration::NumberOf(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? std::nullopt : std::optional(found->number);
}
