#include "platform/services/account_secret.h"

#include <unistd.h>

#include "engine/base/digest.h"
#include "platform/services/device.h"
#include "platform/storage/config.h"
#include "platform/storage/files.h"
#include "platform/surroundings.h"

namespace platform {

constexpr size_t PublicIdDigits = 16;

std::string AccountSecret() {
    for (const std::string& chosen : {Surroundings::Current().socialAccount, Config::Get("socialAccount")})
        if (!chosen.empty()) return chosen;
    return fmt::format("{} {} {}", ReadFile("/etc/machine-id").value_or(""), Device::Name(), getuid());
}

std::string CredentialOf(std::string_view provider, const std::string& secret) {
    return Sha256Hex(fmt::format("{} {}", provider, secret));
}

std::string PublicIdOf(const std::string& credential) { return Sha256Hex(credential).substr(0, PublicIdDigits); }

}  // namespace platform
