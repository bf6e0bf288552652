/*
 * Answers questions about the machine from the kernel's names, the locale variables and the
 * network interfaces. The random id and whether the backend is local are held for the run; the
 * rest is asked afresh at each call, so a lost connection shows the next time.
 */
#include "platform/services/device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "platform/network/endpoints.h"
#include "platform/network/transfers.h"
#include "platform/storage/data_folder.h"
#include "platform/surroundings.h"

namespace platform::Device {
namespace {

// Gives 32 hex digits. KeptRandomId replaces a stored id of any other length, so changing this
// gives existing devices a new id.
constexpr size_t IdBytes = 16;

/// What is looked up once for each run.
struct Facts {
    std::string id = DataFolder::KeptRandomId("device", IdBytes);
    bool backendIsLocal = IsLoopbackUrl(Endpoints::Current().mainUrl);
};

PerRun<Facts> facts;

utsname Kernel() {
    utsname names{};
    uname(&names);
    return names;
}

// The first variable that is set and not empty decides, even when it names no country. From
// en_US.UTF-8 the cut at the dot leaves en_US, so the parts are en and US. There are two entries
// in either case, because Language and Country index them unchecked.
std::vector<std::string> LocaleParts() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* setting = std::getenv(variable);
        if (!setting || !*setting) continue;
        const std::string_view locale = setting;
        std::vector<std::string> parts = Split(locale.substr(0, locale.find_first_of(".@")), '_');
        if (parts.size() == 2) return parts;
        break;
    }
    return {"", ""};
}

bool HasNetworkInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    bool found = false;
    // Loopback runs even on a machine without a connection, so it does not count.
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next)
        found |= (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(first);
    return found;
}

}  // namespace

System RunsOn() { return Surroundings::Current().system; }

std::string Name() { return Kernel().nodename; }

std::string Model() { return fmt::format("Desktop {}", Kernel().machine); }

std::string OperatingSystem() { return fmt::format("{} {}", Kernel().sysname, Kernel().release); }

std::string UniqueId() { return facts->id; }

std::string Language() { return LocaleParts()[0]; }

std::string Country() { return LocaleParts()[1]; }

Reachability CurrentReachability() {
    // Tested first, so that a simulated loss of network also cuts off a local backend.
    if (Surroundings::Current().network == NetworkState::Off) return Reachability::None;
    return facts->backendIsLocal || HasNetworkInterface() ? Reachability::LocalNetwork : Reachability::None;
}

}  // namespace platform::Device
