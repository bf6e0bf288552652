/*
 * Turns pairs of a name and a number into clamped options or the seed.
 */
#include "support/load_options.h"

#include <algorithm>
#include <stdexcept>
#include <string>

void ReadLoadOptions(int argc, char** argv, int first, std::span<const LoadOption> options, unsigned& seed) {
    // Stops before a last name that has no number, which is passed over; a value that does not
    // start with a number makes `stoi` throw.
    for (int at = first; at + 1 < argc; at += 2) {
        const std::string_view name = argv[at];
        const int value = std::stoi(argv[at + 1]);
        if (name == "--seed") {
            seed = static_cast<unsigned>(value);
            continue;
        }
        const auto option = std::ranges::find(options, name, &LoadOption::name);
        if (option == options.end()) throw std::runtime_error("unknown option " + std::string(name));
        *option->value = std::clamp(value, option->least, option->most);
    }
}
