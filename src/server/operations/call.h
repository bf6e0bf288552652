#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "server/store.h"

namespace server {

using Json = nlohmann::json;

/// Ends an operation with an error envelope, undoing what it wrote.
struct Refusal : std::runtime_error {
    Refusal(int status, const std::string& message) : std::runtime_error(message), status(status) {}
    int status;
};

/// The members of a request's body or query; a member of the wrong kind or size is refused with 400.
class Input {
public:
    static constexpr size_t ShortText = 256;

    static Input FromBody(const std::string& body);
    static Input FromQuery(const std::map<std::string, std::string>& query);

    /// Empty when absent or null.
    std::string Text(const char* name, size_t maxBytes = ShortText) const;
    std::string RequiredText(const char* name, size_t maxBytes = ShortText) const;
    /// A text that other players are shown, such as a name: one holding a control character, or a character that
    /// turns the direction of the text around it, is refused.
    std::string ShownText(const char* name, size_t maxBytes = ShortText) const;
    /// A 32-bit number that is not negative; none when absent or null.
    std::optional<int64_t> Count(const char* name) const;
    bool Flag(const char* name) const;
    /// Without members when absent or null.
    Input Record(const char* name) const;
    const Json& Whole() const { return members; }

private:
    explicit Input(Json members) : members(std::move(members)) {}
    const Json& Member(const char* name) const;

    Json members;
};

/// One authenticated request, as an operation sees it.
struct Call {
    Store& store;
    Database& database;
    int64_t user;
    const Input& input;
    /// Where the request came from, as the listener counts addresses.
    const std::string& address;
    /// Set by an operation whose answer only reads what it changed: that is read once the change has landed, on a
    /// snapshot of its own, so that the one writer is held no longer than the change takes.
    std::function<Json(Call&)> answerAfterward = {};

    /// The part of `items` that the input's paging members ask for, with the total.
    Json Page(const Json& items) const;
};

/// What a player adds to without end, of which the backend keeps the newest so that no player can fill its disk.
enum class Bounded { Tokens, Tickets, ShareLinks, FriendRequests, Pushes };
/// Lets go of the oldest rows of `kind` that belong to `owner`, past the number kept; a push belongs to its sender.
void ForgetOldest(Call& call, Bounded kind, int64_t owner);

/// ISO 8601 with an offset, which makes the game convert it to its local clock.
std::string TimeText(int64_t seconds);
std::string NewGuid();

}  // namespace server
