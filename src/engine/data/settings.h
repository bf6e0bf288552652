#pragma once

#include "engine/data/value.h"

/// One setting of a configuration file, unless the environment overrides it: ASHFALL_GAME_ID for "gameId".
std::string ReadSetting(const Value& configuration, std::string_view name);

/// The environment variable that overrides a setting: ASHFALL_GAME_ID for "gameId".
std::string SettingVariable(std::string_view name);
