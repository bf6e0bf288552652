#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Small values kept between runs. Each change is on disk when its call returns; a value of another kind reads as
/// absent.
namespace platform::Preferences {
bool Has(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = {});
int32_t GetInt(std::string_view key, int32_t fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int32_t value);
void SetFloat(std::string_view key, float value);
void Delete(std::string_view key);
void DeleteAll();
}  // namespace platform::Preferences
