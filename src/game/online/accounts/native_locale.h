#pragma once

#include <string>

/// The device's locale in lower case, as the sign-in records want it.
namespace NativeLocale {

inline constexpr const char* DefaultLanguageShort = "en";
inline constexpr const char* DefaultLanguageFull = "en-US";
inline constexpr const char* DefaultCountryCode = "en";

std::string GetCountryCode();
std::string GetLanguage(bool returnFullLanguage = false);
inline std::string DefaultLanguage(bool returnFull) { return returnFull ? DefaultLanguageFull : DefaultLanguageShort; }

}  // namespace NativeLocale
