#pragma once

#include <string>
#include <string_view>

/// The encoding of save files: Base64 of the salt, the initialisation vector and the encrypted Base64 of the text.
namespace SaveCipher {

/// Draws a fresh salt and initialisation vector each time.
std::string Encode(std::string_view text, std::string_view password);
/// Throws when the text is damaged or the password is another.
std::string Decode(std::string_view encoded, std::string_view password);

}  // namespace SaveCipher
