/*
 * Serves a player's inbox, pushes, requests for lives and share links. The inbox is filled when it
 * is read: seed messages and event prizes become rows, whose marks the player then sets. Requests
 * for lives pass between two players, each step queueing a push that the other one collects by
 * asking for it. What players can add without end is trimmed right after each insert.
 */
#include "engine/base/digest.h"
#include "server/operations/operations.h"

namespace server {
namespace {

// Far above the usual limit for short text; the token itself is not stored, only its digest.
constexpr size_t MaxPushTokenBytes = 4096;
// Written in hex at two characters a byte, so a token has 16 characters.
constexpr size_t ShareTokenBytes = 8;
// A social-network user id is the start of the digest of that account's credential.
constexpr int64_t SocialIdDigits = 16;
// Many senders may each have pushes waiting for one player; the rest wait for the next fetch, seconds later.
constexpr int64_t PushesTakenAtOnce = 100;

/// A message that was delivered before, even one deleted since, is not delivered again. Looking first keeps a read of
/// an inbox that has them all a read, beside the others.
void Deliver(Call& call, const std::vector<InboxMessage>& messages) {
    // A row that exists is left as it is, so a later change to a message's text does not reach
    // players who already have it. The time kept is that of delivery.
    for (const InboxMessage& message : messages)
        if (!call.database.First("SELECT 1 FROM messages WHERE user = ? AND id = ?", {call.user, message.id}))
            call.database.Run(
                "INSERT OR IGNORE INTO messages (user, id, type, title, subtitle, description, sender, reward, time) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {call.user, message.id, static_cast<int64_t>(message.kind), message.title, message.subTitle,
                 message.description, message.from, message.reward, call.store.now()});
}

/// The push counts against what its sender may have waiting, so that a stranger's pushes flush none of a friend's.
void QueuePush(Call& call, int64_t user, const Json& data) {
    // `user` is the one who receives the push, the caller the one who sends it. The row goes in
    // before the trim so that it counts too.
    call.database.Run("INSERT INTO pushes (user, data, sender) VALUES (?, ?, ?)", {user, data.dump(), call.user});
    ForgetOldest(call, Bounded::Pushes, call.user);
}

std::string CallerName(Call& call) {
    return call.database.First("SELECT name FROM users WHERE id = ?", {call.user}).value().Text(0);
}

// Reads the request back as stored, so `id` must name a row that exists. It shows as active until
// the friend has answered it.
Json FriendRequest(Call& call, const std::string& id) {
    const auto found = call.database.First(
        "SELECT asker, title, description, friend, friend_social_id, open FROM friend_requests WHERE id = ?", {id});
    const Row& row = found.value();
    return {{"tenantId", 1},
            {"userId", row.Integer(0)},
            {"title", row.Text(1)},
            {"description", row.Text(2)},
            {"toUserId", row.Integer(3)},
            {"toUserFacebookId", row.Text(4)},
            {"isActive", row.Flag(5)}};
}

}  // namespace

Json GetInbox(Call& call) {
    // Both deliveries come before the query, so that what they add is in this very answer.
    Deliver(call, call.store.seed.messages);
    Deliver(call, EventPrizes(call));

    Json items = Json::array();
    // Newest first; messages delivered within the same second are told apart by rowid, which puts
    // the seed's before the prizes.
    for (const Row& row :
         call.database.Run("SELECT id, type, title, description, read, claimed, subtitle, sender, reward, time "
                           "FROM messages WHERE user = ? AND NOT deleted ORDER BY time DESC, rowid",
                           {call.user}))
        items.push_back({{"Id", row.Text(0)},
                         {"MessageType", row.Integer(1)},
                         {"Title", row.Text(2)},
                         {"Description", row.Text(3)},
                         {"ImageUrl", ""},
                         {"IsRead", row.Flag(4)},
                         {"IsClaimed", row.Flag(5)},
                         {"SubTitle", row.Text(6)},
                         {"From", row.Text(7)},
                         {"Reward", row.Text(8)},
                         {"CreationTime", TimeText(row.Integer(9))}});
    return call.Page(items);
}

Json UpdateMessageStatus(Call& call) {
    const auto flag = [&call](const char* name) { return int64_t{call.input.Flag(name)}; };
    // The marks are combined by OR, so they can be set but never cleared: a message already read
    // stays read when isRead comes as false. RETURNING gives the marks as they stand after the
    // change.
    const auto row = call.database.First(
        "UPDATE messages SET read = read | ?, claimed = claimed | ?, deleted = deleted | ? WHERE user = ? AND id = ? "
        "RETURNING read, claimed, deleted",
        {flag("isRead"), flag("isClaimed"), flag("isDelete"), call.user, call.input.RequiredText("id")});
    // The game replays a refused change for ever and fetches nothing meanwhile, so an unknown id is no error.
    if (!row) return {{"isRead", nullptr}, {"isClaimed", nullptr}, {"isDelete", nullptr}};
    return {{"isRead", row->Flag(0)}, {"isClaimed", row->Flag(1)}, {"isDelete", row->Flag(2)}};
}

Json UpdatePushToken(Call& call) {
    const std::string digest = Sha256Hex(call.input.RequiredText("token", MaxPushTokenBytes));
    // The digest is taken from whoever holds it before the caller gets it, so at most one user has
    // it. In the other order, this statement would wipe the caller's own.
    call.database.Run("UPDATE users SET push_digest = NULL WHERE push_digest = ?", {digest});
    call.database.Run("UPDATE users SET push_digest = ? WHERE id = ?", {digest, call.user});
    return "Registered";
}

// Taking is final: what is returned here is deleted and will not be returned again. With 130
// waiting, one call takes the oldest 100 and the next the other 30.
Json TakePushMessages(Call& call) {
    Json messages = Json::array();
    int64_t last = 0;
    for (const Row& row : call.database.Run("SELECT id, data FROM pushes WHERE user = ? ORDER BY id LIMIT ?",
                                            {call.user, PushesTakenAtOnce})) {
        last = row.Integer(0);
        messages.push_back(Json::parse(row.Text(1)));
    }
    // The rows were read in the order of their ids, so this bound covers just those taken, and
    // later ones stay.
    call.database.Run("DELETE FROM pushes WHERE user = ? AND id <= ?", {call.user, last});
    return messages;
}

Json AskFriendEnergy(Call& call) {
    const std::string socialId = call.input.RequiredText("toUserFacebookId");
    // The whole id must equal the first 16 characters of a digest; a shorter or longer one finds
    // nobody and ends in 404 before anything is written.
    const auto recipient =
        call.database.First("SELECT user FROM identities WHERE provider = 'facebook' AND substr(digest, 1, ?) = ?",
                            {SocialIdDigits, socialId});
    if (!recipient) throw Refusal(404, "That friend does not play here");

    const std::string id = NewGuid();
    call.database.Run(
        "INSERT INTO friend_requests (id, asker, friend, friend_social_id, title, description) VALUES (?, ?, ?, ?, ?, "
        "?)",
        {id, call.user, recipient->Integer(0), socialId, call.input.Text("title"), call.input.Text("description")});
    // Drops the caller's oldest requests, not the new one, which the answer below still reads.
    ForgetOldest(call, Bounded::FriendRequests, call.user);
    // The push carries the request's id, which the friend sends back to EarnFriendEnergy.
    QueuePush(
        call, recipient->Integer(0),
        {{"notification_type", "ask_energy"}, {"message", CallerName(call) + " asks you for a life"}, {"id", id}});
    return FriendRequest(call, id);
}

Json EarnFriendEnergy(Call& call) {
    const std::string id = call.input.RequiredText("id");
    // Checks and closes in one statement, so a request can be answered once. A second answer, an
    // unknown id and a request meant for someone else all give the same 404.
    const auto asker = call.database.First(
        "UPDATE friend_requests SET open = 0 WHERE id = ? AND friend = ? AND open RETURNING asker", {id, call.user});
    if (!asker) throw Refusal(404, "No such request");
    QueuePush(call, asker->Integer(0),
              {{"notification_type", "earn_energy"}, {"message", CallerName(call) + " sent you a life"}});
    return FriendRequest(call, id);
}

Json CreateShareLink(Call& call) {
    const std::string token = SecureRandomHex(ShareTokenBytes);
    call.database.Run("INSERT INTO share_links VALUES (?, ?)", {token, call.user});
    ForgetOldest(call, Bounded::ShareLinks, call.user);
    return {{"Token", token}};
}

}  // namespace server
