#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The names and numbers of an `enum class`, read from the compiler's own spelling of its values.
class Enumeration {
public:
    struct Entry {
        std::string name;
        int64_t number;
    };

    Enumeration(std::string_view signature, const std::vector<int64_t>& numbers);

    const std::vector<Entry>& Entries() const { return entries; }
    /// A number without a name gives its digits.
    std::string NameOf(int64_t number) const;
    std::optional<int64_t> NumberOf(std::string_view name) const;

    template <auto... Values>
    static Enumeration Listing() {
        return {__PRETTY_FUNCTION__, {static_cast<int64_t>(Values)...}};
    }

private:
    std::vector<Entry> entries;
};

/// Finds the values from -1 to 126 unaided.
template <class E>
const Enumeration& EnumerationOf() {
    static const Enumeration enumeration = []<int... Index>(std::integer_sequence<int, Index...>) {
        return Enumeration::Listing<static_cast<E>(Index - 1)...>();
    }(std::make_integer_sequence<int, 128>());
    return enumeration;
}

/// Lists the values of an enumeration that has larger ones; stands after it, outside any namespace.
#define ENUMERATION_VALUES(E, ...)                                                  \
    template <>                                                                     \
    inline const Enumeration& EnumerationOf<E>() {                                  \
        using enum E;                                                               \
        static const Enumeration enumeration = Enumeration::Listing<__VA_ARGS__>(); \
        return enumeration;                                                         \
    }

template <class E>
    requires std::is_enum_v<E>
std::string NameOf(E value) {
    return EnumerationOf<E>().NameOf(static_cast<int64_t>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto number = EnumerationOf<E>().NumberOf(name);
    return number ? std::optional(static_cast<E>(*number)) : std::nullopt;
}

template <class E>
std::vector<E> AllValues() {
    std::vector<E> values;
    for (const auto& entry : EnumerationOf<E>().Entries()) values.push_back(static_cast<E>(entry.number));
    return values;
}
