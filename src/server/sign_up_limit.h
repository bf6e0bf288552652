#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace server {

/// How many accounts one address may make: a burst at once, then one more each interval.
struct SignUpAllowance {
    /// 0 leaves sign-ups unlimited, as a backend that serves one game on its own machine may.
    int64_t burst = 0;
    int64_t everySeconds = 0;
};

/// What a backend shared by players on other machines allows: a few players behind one address never meet it, and one
/// client alone would need decades to use up the ids.
constexpr SignUpAllowance SharedSignUps{.burst = 60, .everySeconds = 60};

/// Counts the accounts made from each address.
class SignUpLimit {
public:
    explicit SignUpLimit(SignUpAllowance allowance) : allowance(allowance) {}

    /// Counts one more account from `address` at `now`, or answers false when that address must wait.
    bool Take(const std::string& address, int64_t now);
    /// Undoes the latest `Take` of `address` that answered true.
    void GiveBack(const std::string& address);

private:
    const SignUpAllowance allowance;
    /// When each address will have its whole burst again; one that has it is left out.
    std::map<std::string, int64_t> fullAt;
};

}  // namespace server
