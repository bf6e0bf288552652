/*
 * Looks up a setting in the environment first and in the configuration second.
 */
#include "engine/data/settings.h"

#include <cctype>
#include <cstdlib>

#include "engine/base/text.h"

std::string SettingVariable(std::string_view name) {
    std::string variable = "ASHFALL_";
    for (const char letter : name) {
        // "gameId" becomes "ASHFALL_game_Id" here, before the upper-casing.
        if (std::isupper(static_cast<unsigned char>(letter))) variable += '_';
        variable += letter;
    }
    return ToUpper(variable);
}

std::string ReadSetting(const Value& configuration, std::string_view name) {
    if (const char* overridden = std::getenv(SettingVariable(name).c_str())) return overridden;

    const Value* written = configuration.Find(name);
    // Fail must not return, since the next line dereferences written. An explicit null is accepted
    // and reads as empty text.
    if (!written) configuration.Fail(fmt::format("the setting {} is missing", name));
    return written->IsNull() ? "" : written->AsText();
}
