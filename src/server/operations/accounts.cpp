#include "engine/base/digest.h"
#include "server/access_token.h"
#include "server/operations/operations.h"

namespace server {
namespace {

// The ids below the first belong to rivals; the game reports ids as 7-digit floats, hence the last.
constexpr int64_t FirstUserId = 1001;
constexpr int64_t LastUserId = 9'999'999;
constexpr size_t MaxCredentialBytes = 4096;
constexpr size_t MaxNameBytes = 64;
constexpr int64_t FirstDefaultNumber = 1000, DefaultNumbers = 9000;
// A device signs in again only when it has lost its token.
constexpr int64_t TokensKeptPerDevice = 4;

std::optional<int64_t> FindAccount(Call& call, const std::string& provider, const std::string& credential) {
    const auto row = call.database.First("SELECT user FROM identities WHERE provider = ? AND digest = ?",
                                         {provider, Sha256Hex(credential)});
    return row ? std::optional(row->Integer(0)) : std::nullopt;
}

void LinkAccount(Call& call, const std::string& provider, const std::string& credential, int64_t user) {
    call.database.Run("INSERT INTO identities VALUES (?, ?, ?)", {provider, Sha256Hex(credential), user});
}

/// "Soldier" and four random digits: the id would reach logs and public boards, so the digits are never the id's.
std::string DefaultName(Store& store, int64_t id) {
    for (;;) {
        const int64_t number = FirstDefaultNumber + store.Draw() % DefaultNumbers;
        if (number != id) return "Soldier" + std::to_string(number);
    }
}

int64_t CreateUser(Call& call) {
    // The request is read whole first, so that one which is refused uses none of the address's allowance.
    std::string name = call.input.ShownText("name", MaxNameBytes);
    const std::string country = call.input.Text("countryCode");
    const int64_t id =
        call.database.First("SELECT ifnull(max(id) + 1, ?) FROM users", {FirstUserId}).value().Integer(0);
    if (id > LastUserId) throw Refusal(503, "No room for more players");
    // Without a limit one client could use up the ids, and with them every later sign-up.
    if (!call.store.TakeSignUp(call.address))
        throw Refusal(429, "Too many new players from this address, try again later");
    if (name.empty()) name = DefaultName(call.store, id);
    call.database.Run("INSERT INTO users (id, name, country) VALUES (?, ?, ?)", {id, name, country});
    return id;
}

/// A device keeps the token of its latest sign-in; the few before it stay good for the requests still on their way.
Json IssueToken(Call& call, int64_t user, const std::string& deviceId) {
    const std::string token = SecureRandomHex(AccessTokenBytes);
    const std::string device = Sha256Hex(deviceId);
    call.database.Run("INSERT INTO tokens (digest, user, device) VALUES (?, ?, ?)", {Sha256Hex(token), user, device});
    call.database.Run(
        "DELETE FROM tokens WHERE user = ?1 AND device = ?2 AND rowid <= "
        "(SELECT rowid FROM tokens WHERE user = ?1 AND device = ?2 ORDER BY rowid DESC LIMIT 1 OFFSET ?3)",
        {user, device, TokensKeptPerDevice});
    ForgetOldest(call, Bounded::Tokens, user);
    return {{"accessToken", token},
            {"encryptedAccessToken", nullptr},
            {"expireInSeconds", std::numeric_limits<int32_t>::max()},
            {"userId", user}};
}

/// A new social account adopts the device's guest, so that the player keeps board places and inbox.
Json SignInSocial(Call& call, const std::string& provider) {
    const std::string credential = call.input.RequiredText("token", MaxCredentialBytes);
    const std::string deviceId = call.input.Text("uniqueId");
    const bool overwrites = call.input.Flag("isOverwriteOldData");
    const std::optional<int64_t> guest = FindAccount(call, "guest", deviceId);
    std::optional<int64_t> user = FindAccount(call, provider, credential);
    if (!user) {
        const bool adoptsGuest =
            guest &&
            !call.database.First("SELECT 1 FROM identities WHERE provider = ? AND user = ?", {provider, *guest});
        user = adoptsGuest ? *guest : CreateUser(call);
        LinkAccount(call, provider, credential, *user);
    }
    if (guest && overwrites)
        call.database.Run("UPDATE users SET state = ifnull((SELECT state FROM users WHERE id = ?), state) WHERE id = ?",
                          {*guest, *user});
    return IssueToken(call, *user, deviceId);
}

}  // namespace

Json SignInGuest(Call& call) {
    const std::string deviceId = call.input.RequiredText("uniqueId");
    std::optional<int64_t> user = FindAccount(call, "guest", deviceId);
    if (!user) {
        user = CreateUser(call);
        LinkAccount(call, "guest", deviceId, *user);
    }
    return IssueToken(call, *user, deviceId);
}

Json SignInFacebook(Call& call) { return SignInSocial(call, "facebook"); }

Json SignInApple(Call& call) { return SignInSocial(call, "apple"); }

Json CheckSocialData(Call& call) {
    constexpr std::array providers = {"facebook", "apple"};
    const int64_t kind = call.input.Count("socialLoginType").value_or(0);
    if (kind >= std::ssize(providers)) throw Refusal(400, "Unknown kind of social account");

    const auto owner = FindAccount(call, providers.at(kind), call.input.RequiredText("token", MaxCredentialBytes));
    const auto saved =
        call.database.First("SELECT name, state FROM users WHERE id = ? AND state NOT NULL", {owner.value_or(0)});
    if (!saved) return {{"isDataAvaliable", false}, {"socialUserName", nullptr}, {"state", nullptr}};
    return {{"isDataAvaliable", true}, {"socialUserName", saved->Text(0)}, {"state", saved->Text(1)}};
}

Json GetSession(Call& call) {
    const Row user = call.database.First("SELECT name, push_digest FROM users WHERE id = ?", {call.user}).value();
    return {{"user",
             {{"id", call.user},
              {"name", user.Text(0)},
              {"surname", ""},
              {"userName", user.Text(0)},
              {"emailAddress", ""},
              {"isTokenRegister", !user.IsNull(1)}}}};
}

Json SetUserName(Call& call) {
    const std::string name = call.input.ShownText("userName", MaxNameBytes);
    if (name.empty()) throw Refusal(400, "Bad value for userName");
    call.database.Run("UPDATE users SET name = ? WHERE id = ?", {name, call.user});
    call.database.Run("UPDATE scores SET alias = ? WHERE user = ?", {name, call.user});
    return {{"userName", name}};
}

Json DisableDeveloperUser(Call&) {
    return {{"isSuccess", false}, {"message", "This backend has no developer accounts"}};
}

Json SaveUserState(Call& call) {
    const std::string state = call.input.RequiredText("state", std::string::npos);
    call.database.Run("UPDATE users SET state = ? WHERE id = ?", {state, call.user});
    return {{"state", state}};
}

Json GetUserState(Call& call) {
    const auto saved = call.database.First("SELECT state FROM users WHERE id = ? AND state NOT NULL", {call.user});
    if (!saved) throw Refusal(404, "No saved game");
    return {{"state", saved->Text(0)}};
}

}  // namespace server
