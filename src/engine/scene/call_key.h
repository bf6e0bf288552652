#pragma once

#include <array>
#include <bit>

#include "engine/base/text.h"

/// What a handler or delayed call is known by when it is cancelled: its member function, or a name.
class CallKey {
public:
    constexpr CallKey() = default;
    constexpr CallKey(const char* name) : bits{StableHash(name), ~uint64_t{0}} {}
    template <class Result, class T, class... Parameters>
    CallKey(Result (T::*method)(Parameters...)) : bits(std::bit_cast<Bits>(method)) {}
    template <class Result, class T, class... Parameters>
    CallKey(Result (T::*method)(Parameters...) const) : bits(std::bit_cast<Bits>(method)) {}

    bool operator==(const CallKey&) const = default;

private:
    using Bits = std::array<uint64_t, 2>;
    Bits bits{};
};
