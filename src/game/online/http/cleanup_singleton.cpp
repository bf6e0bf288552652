/*
 * Writes a service's messages under the name of its actual type, and only while debug is set.
 */
#include "game/online/http/cleanup_singleton.h"

namespace VeltoHttpService {

DEFINE_TYPE(ServiceLoggedBehaviour) { FIELD(debug); }

void ServiceLoggedBehaviour::Log(std::string_view msg) const {
    if (debug) ::Log::Info("[{}]: {}", GetType().name, msg);
}

void ServiceLoggedBehaviour::LogWarning(std::string_view msg) const {
    if (debug) ::Log::Warning("[{}]: {}", GetType().name, msg);
}

}  // namespace VeltoHttpService
