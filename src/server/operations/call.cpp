#include "server/operations/call.h"

#include <fmt/chrono.h>

#include <charconv>

#include "engine/base/digest.h"

namespace server {
namespace {

constexpr int MaxNesting = 16;
constexpr int64_t DefaultPageSize = 10;

[[noreturn]] void RefuseMember(const char* name) { throw Refusal(400, fmt::format("Bad value for {}", name)); }

bool IsDeeperThan(const Json& json, int levels) {
    if (!json.is_structured()) return false;
    return levels == 0 || std::any_of(json.begin(), json.end(),
                                      [levels](const Json& inner) { return IsDeeperThan(inner, levels - 1); });
}

/// The control characters and those that set the direction of the text after them; the JSON parser has already
/// refused text that is not UTF-8.
bool IsHiddenControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x061C || code == 0x200E || code == 0x200F ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

bool HoldsHiddenControl(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t next = 1; next < length && at + next < text.size(); ++next)
            code = (code << 6) | (static_cast<unsigned char>(text[at + next]) & 0x3F);
        if (IsHiddenControl(code)) return true;
        at += length;
    }
    return false;
}

/// How many rows of one kind a player keeps, and the statement that lets go of the older ones: it finds the newest row
/// past the number kept and deletes it with all before it.
struct Bound {
    Sql forget;
    int64_t kept;
};

// Far more than a real player holds: a player's devices and the pushes that it sent and that are not yet taken are
// few, the game lists ten tickets, and a player shares a link or asks a friend for a life a few times a day.
Bound BoundOf(Bounded kind) {
    switch (kind) {
        case Bounded::Tokens:
            return {
                "DELETE FROM tokens WHERE user = ?1 AND rowid <= "
                "(SELECT rowid FROM tokens WHERE user = ?1 ORDER BY rowid DESC LIMIT 1 OFFSET ?2)",
                64};
        case Bounded::Tickets:
            return {
                "DELETE FROM tickets WHERE user = ?1 AND rowid <= "
                "(SELECT rowid FROM tickets WHERE user = ?1 ORDER BY rowid DESC LIMIT 1 OFFSET ?2)",
                100};
        case Bounded::ShareLinks:
            return {
                "DELETE FROM share_links WHERE user = ?1 AND rowid <= "
                "(SELECT rowid FROM share_links WHERE user = ?1 ORDER BY rowid DESC LIMIT 1 OFFSET ?2)",
                100};
        case Bounded::FriendRequests:
            return {
                "DELETE FROM friend_requests WHERE asker = ?1 AND rowid <= "
                "(SELECT rowid FROM friend_requests WHERE asker = ?1 ORDER BY rowid DESC LIMIT 1 OFFSET ?2)",
                100};
        case Bounded::Pushes:
            return {
                "DELETE FROM pushes WHERE sender = ?1 AND id <= "
                "(SELECT id FROM pushes WHERE sender = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
                100};
    }
    throw std::logic_error("Unknown kind of bounded rows");
}

}  // namespace

Input Input::FromBody(const std::string& body) {
    Json parsed = Json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object()) throw Refusal(400, "The body is not a JSON object");
    if (IsDeeperThan(parsed, MaxNesting)) throw Refusal(400, "The body is nested too deeply");
    return Input(std::move(parsed));
}

Input Input::FromQuery(const std::map<std::string, std::string>& query) { return Input(Json(query)); }

const Json& Input::Member(const char* name) const {
    static const Json absent;
    const auto found = members.find(name);
    return found == members.end() ? absent : *found;
}

std::string Input::Text(const char* name, size_t maxBytes) const {
    const Json& member = Member(name);
    if (member.is_null()) return {};
    if (!member.is_string() || member.get_ref<const std::string&>().size() > maxBytes) RefuseMember(name);
    return member.get<std::string>();
}

std::string Input::RequiredText(const char* name, size_t maxBytes) const {
    std::string text = Text(name, maxBytes);
    if (text.empty()) RefuseMember(name);
    return text;
}

std::string Input::ShownText(const char* name, size_t maxBytes) const {
    std::string text = Text(name, maxBytes);
    if (HoldsHiddenControl(text)) RefuseMember(name);
    return text;
}

std::optional<int64_t> Input::Count(const char* name) const {
    const Json& member = Member(name);
    if (member.is_null()) return std::nullopt;
    // A query carries its numbers as text.
    const std::string digits = member.is_string() ? member.get<std::string>() : member.dump();
    int32_t count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    if (error != std::errc() || end != digits.data() + digits.size() || count < 0) RefuseMember(name);
    return count;
}

bool Input::Flag(const char* name) const {
    const Json& member = Member(name);
    if (!member.is_null() && !member.is_boolean()) RefuseMember(name);
    return member == true;
}

Input Input::Record(const char* name) const {
    const Json& member = Member(name);
    if (!member.is_null() && !member.is_object()) RefuseMember(name);
    return Input(member);
}

Json Call::Page(const Json& items) const {
    const auto total = static_cast<int64_t>(items.size());
    const int64_t first = std::min(input.Count("skipCount").value_or(0), total);
    const int64_t end = std::min(first + input.Count("maxResultCount").value_or(DefaultPageSize), total);
    return {{"totalCount", total}, {"items", Json::array_t(items.begin() + first, items.begin() + end)}};
}

void ForgetOldest(Call& call, Bounded kind, int64_t owner) {
    const Bound bound = BoundOf(kind);
    call.database.Run(bound.forget, {owner, bound.kept});
}

std::string TimeText(int64_t seconds) {
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}+00:00", fmt::gmtime(static_cast<std::time_t>(seconds)));
}

std::string NewGuid() { return GuidFromHex(SecureRandomHex(16)); }

}  // namespace server
