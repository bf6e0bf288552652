#pragma once

#include <map>
#include <memory>

#include "platform/network/http_message.h"

namespace platform {

/// Moves the bytes of any number of HTTP requests, a little at each `Pump`.
class Transfers {
public:
    using Id = uint64_t;

    /// `trustedCertificates` names a PEM file whose certificates HTTPS trusts besides the system's, when not empty.
    explicit Transfers(std::string trustedCertificates = {});
    ~Transfers();

    void Start(Id id, const HttpRequest& request);
    void Cancel(Id id);
    size_t BytesReceived(Id id) const;

    /// Returns the transfers that have ended, in that order; it waits for traffic no longer than asked.
    std::vector<std::pair<Id, HttpAnswer>> Pump(int waitMilliseconds = 0);

private:
    struct Transfer;

    std::string trustedCertificates;
    std::unique_ptr<void, void (*)(void*)> multi;
    std::map<Id, std::unique_ptr<Transfer>> running;
};

/// A host name or address of this machine, as the address says it, without asking a name server.
bool IsLoopbackHost(const std::string& host);
bool IsLoopbackUrl(const std::string& url);
/// The host of an address, with its port when it names one; empty when it is no address.
std::string HostAndPortOf(const std::string& url);

}  // namespace platform
