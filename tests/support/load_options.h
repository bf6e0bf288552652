#pragma once

#include <span>
#include <string_view>

/// A whole-number option of a load program, and the range that it is held to so that a run stays bounded.
struct LoadOption {
    std::string_view name;
    int* value;
    int least, most;
};

/// Reads `--name N` pairs from `argv[first]` on into their options, each clamped to its range; throws on a name that
/// none of them has. "--seed" is taken as it stands.
void ReadLoadOptions(int argc, char** argv, int first, std::span<const LoadOption> options, unsigned& seed);
