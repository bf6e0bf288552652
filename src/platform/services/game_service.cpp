/*
 * Plays a system game service whose outcomes come from the simulated surroundings. Authenticate
 * keeps its outcome for the run, and GenerateIdentitySignature refuses until that was a success,
 * so it has to come second.
 */
#include "platform/services/game_service.h"

#include "engine/base/date_time.h"
#include "engine/base/digest.h"
#include "engine/base/per_run.h"
#include "engine/scene/clock.h"
#include "platform/services/account_secret.h"
#include "platform/services/device.h"
#include "platform/surroundings.h"

namespace platform::GameService {
namespace {

constexpr size_t SaltBytes = 4;

PerRun<bool> authenticated;

bool Succeeds() { return OutcomeOf(StandIn::GameService) == Outcome::Succeed; }

}  // namespace

bool IsAuthenticated() { return *authenticated; }

void Authenticate(Owner owner, std::function<void(bool)> done) {
    // Stores the outcome before reporting it, so the callback can already rely on IsAuthenticated.
    // A later failure clears an earlier success.
    CallNextFrame(owner, [done] { done(*authenticated = Succeeds()); });
}

void GenerateIdentitySignature(Owner owner, std::function<void(const IdentitySignature&)> done,
                               std::function<void(const std::string&)> failed) {
    CallNextFrame(owner, [done, failed] {
        if (Device::RunsOn() != Device::System::Ios)
            return failed("GameCenter authentication is only available for iOS");
        // The outcome is asked for again, so a signature can fail even after a successful
        // Authenticate.
        if (!IsAuthenticated() || !Succeeds()) return failed("The local player is not authenticated");
        // The fresh salt varies the signature from call to call, while playerId depends on the
        // credential alone.
        const std::string credential = CredentialOf("game service", AccountSecret()), salt = SecureRandomHex(SaltBytes);
        done({.timestamp = static_cast<uint64_t>(DateTime::UtcNow().ToUnixSeconds()),
              .signature = Sha256Hex(credential + salt),
              .salt = salt,
              .playerId = PublicIdOf(credential),
              .alias = "Recruit",
              .bundleId = "ashfall"});
    });
}

}  // namespace platform::GameService
