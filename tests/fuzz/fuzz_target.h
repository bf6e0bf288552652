#pragma once

#include <string_view>

bool AddFuzzTarget(std::string_view name, void (*target)(std::string_view input));

/// Defines a target, whose body sees `input`; a bare application runs around it. $FUZZ_TARGET picks the one to run.
#define FUZZ_TARGET(name)                                                                 \
    static void Fuzz_##name(std::string_view);                                            \
    [[maybe_unused]] static const bool added_##name = AddFuzzTarget(#name, &Fuzz_##name); \
    static void Fuzz_##name(std::string_view input)
