#pragma once

#include <filesystem>

#include "engine/data/value.h"

/// Both throw ContentError with the line of the mistake.
Value ReadYaml(std::string_view text, Location start = {"text", 1});
Value ReadYamlFile(const std::filesystem::path& file);
