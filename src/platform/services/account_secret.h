#pragma once

#include <string>

namespace platform {

/// What names the player's stand-in accounts: the same in every data folder of this user of this machine.
std::string AccountSecret();
/// The credential that a provider would hand out for that account.
std::string CredentialOf(std::string_view provider, const std::string& secret);
/// The id that others may know: the start of the credential's digest, which is how the local backend finds friends.
std::string PublicIdOf(const std::string& credential);

}  // namespace platform
