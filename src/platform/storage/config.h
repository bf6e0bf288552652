#pragma once

#include <string>
#include <string_view>

/// The addresses, keys and passwords of content/config.yaml.
namespace platform::Config {
/// The environment overrides each: ASHFALL_SAVE_PASSWORD for "savePassword". Throws on a name that the file lacks.
std::string Get(std::string_view name);
}  // namespace platform::Config
