#pragma once

#include <functional>
#include <string>

#include "engine/data/object.h"

/// A stand-in for the system's own game service, which only an Apple device has. Callbacks run in a later frame.
namespace platform::GameService {
/// What a backend would need to verify the local player.
struct IdentitySignature {
    std::string publicKeyUrl;
    uint64_t timestamp = 0;
    std::string signature, salt, playerId, alias, bundleId;
};

bool IsAuthenticated();
void Authenticate(Owner owner, std::function<void(bool succeeded)> done);
void GenerateIdentitySignature(Owner owner, std::function<void(const IdentitySignature&)> done,
                               std::function<void(const std::string& reason)> failed);
}  // namespace platform::GameService
