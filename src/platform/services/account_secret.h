#pragma once

#include <string>

namespace platform {

/// What names the player's stand-in accounts: a random secret of the data folder, unless the surroundings or the
/// configuration name an account.
std::string AccountSecret();
/// The credential that a provider would hand out for that account.
std::string CredentialOf(std::string_view provider, const std::string& secret);
/// The id that others may know: the start of the credential's digest, which is how the local backend finds friends.
std::string PublicIdOf(const std::string& credential);

}  // namespace platform
