#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace server {

/// A connection that may give its slot to a newcomer: one between requests, or with no whole head yet, and one that
/// waits only for its client to take its last answer.
class IdleConnection {
public:
    /// Closes it, on its own thread, if it is still idle since `since`.
    virtual void GiveWay(uint64_t since) = 0;

protected:
    ~IdleConnection() = default;
};

/// Counts the open connections, in all and from each address, against the listener's slots; when every slot is taken,
/// a newcomer takes the place of the connection whose client has taken none of its answer for longest, or with none,
/// of the one that has been idle longest.
class Admission {
public:
    Admission(int total, int perAddress) : total(total), perAddressLimit(perAddress) {}

    /// Counts a new connection from `address`; false when there is no room for it.
    bool Enter(const std::string& address);
    /// Counts one from `address` as gone; true when enough have gone that the memory they left should be given back.
    bool Leave(const std::string& address);

    /// Keeps `connection` among those that may give way, as the newest, until `Busy` with what this returns: among
    /// those that wait for their client to take an answer when `answered`, which give way before the others.
    uint64_t Idle(std::weak_ptr<IdleConnection> connection, bool answered = false);
    void Busy(uint64_t since);

private:
    const int total, perAddressLimit;
    std::mutex mutex;
    int open = 0, mostSinceTrim = 0;
    std::map<std::string, int> perAddress;
    /// The connections waiting for their client to take an answer, and the idle ones, the longest waiting first.
    std::map<uint64_t, std::weak_ptr<IdleConnection>> untaken, idle;
    uint64_t lastIdle = 0;
};

}  // namespace server
