#include "platform/services/account_secret.h"

#include "engine/base/digest.h"
#include "engine/base/per_run.h"
#include "platform/storage/config.h"
#include "platform/storage/data_folder.h"
#include "platform/surroundings.h"

namespace platform {
namespace {

constexpr size_t PublicIdDigits = 16;
constexpr size_t SecretBytes = 32;

/// Random, so that nobody else can work it out, and kept where only this user reads it.
struct KeptSecret {
    std::string text = DataFolder::KeptRandomId("account", SecretBytes);
};

PerRun<KeptSecret> kept;

}  // namespace

std::string AccountSecret() {
    for (const std::string& chosen : {Surroundings::Current().socialAccount, Config::Get("socialAccount")})
        if (!chosen.empty()) return chosen;
    return kept->text;
}

std::string CredentialOf(std::string_view provider, const std::string& secret) {
    return Sha256Hex(fmt::format("{} {}", provider, secret));
}

std::string PublicIdOf(const std::string& credential) { return Sha256Hex(credential).substr(0, PublicIdDigits); }

}  // namespace platform
