/*
 * Reads the device's country and language and falls back to defaults when the device reports none.
 */
#include "game/online/accounts/native_locale.h"

#include "engine/base/text.h"
#include "platform/services/device.h"

namespace NativeLocale {

constexpr size_t ShortCodeLength = 2;

// A country "US" gives "us"; a shorter text is kept whole.
std::string GetCountryCode() {
    const std::string country = platform::Device::Country();
    return country.empty() ? DefaultCountryCode : ToLower(country.substr(0, ShortCodeLength));
}

std::string GetLanguage(bool returnFullLanguage) {
    const std::string language = platform::Device::Language();
    if (language.empty()) return DefaultLanguage(returnFullLanguage);
    // A device language "de-DE" gives "de-de" in full and "de" otherwise.
    return ToLower(returnFullLanguage ? language : language.substr(0, ShortCodeLength));
}

}  // namespace NativeLocale
