/*
 * Sends the game's HTTP calls straight to `Api::Handle`, with no socket between, and checks the
 * replies and at times the database behind them. A fixture opens a real `Store` in a temporary
 * folder, seeded with two rivals, one event, one message and one loot box, and builds each request
 * from a token, a path and a JSON body. Most steps go through a helper that itself checks for
 * status 200, so a bare call is also an assertion. Time stands still unless a test moves `now`,
 * which makes limits and events exact. Reopening the store on the same folder shows what outlives
 * a restart.
 */
#include "server/api.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "apps/common/folders.h"
#include "engine/base/digest.h"
#include "server/operations/call.h"

namespace server {
namespace {

// In seconds, the unit of `now`.
constexpr int64_t Hour = 3600;

// Members are destroyed in reverse order of declaration, so `store` goes first, while the folder
// it is open in and the `now` that its clock reads still exist. Keep `store` last.
class ApiTest : public testing::Test {
protected:
    ApiTest() { Restart(); }

    // `emplace` destroys the old store before it opens the new one on the same folder, so only
    // what was written there carries over. The same seed is given again, and must not undo or
    // double what players have done since.
    void Restart() {
        Seed seed;
        // The last two numbers are the rival's score on the ordinary board and on the event's: Ace
        // shows 500 on one and 50 on the other. Many expected listings below depend on them.
        seed.rivals = {{"Ace", "us", 500, 50}, {"Fox", "de", 100, 10}};
        // The event lasts 24 hours and comes round every 48. Of the two rewards, the first goes to
        // places 1 to 10 and the second to places up to 100.
        seed.event = EventPlan{"Storm", "MEvent", "gem*9/gem*1", 0, 24, 48};
        seed.messages = {{"welcome", InboxMessage::Kind::Reward, "Hello", "", "", "", "coin*5"}};
        // An opening gives 5 Tokens, and 8 is the price of opening without waiting.
        seed.lootBoxes = {{"Crate", "", "Tokens", 5, 60, 8}};
        // Reads `now` at each call through `this`, so a test can move time under an open store
        // without a restart.
        const TimeSource clock = [this] { return now; };
        store.emplace(folder.Path(), seed, clock, signUps);
    }

    /// Without a body it is a GET; the path is relative to the application services unless it begins with a slash.
    Reply Send(const std::string& token, const std::string& path, const std::string& body = "",
               const std::map<std::string, std::string>& query = {}) {
        // A new `Api` serves each request, so whatever one call leaves for the next has to be in
        // the store. "game" is the id that the server accepts, while `gameId` is what the request
        // claims; they differ only where a test changes the latter.
        return Api(*store, "game")
            .Handle({body.empty() ? "GET" : "POST", path.starts_with('/') ? path : "/api/services/app/" + path,
                     "Bearer " + token, gameId, body, query});
    }

    // A status other than 200 fails the test but does not stop it; a body that is not JSON or has
    // no "result" throws, which ends the test. To expect a refusal, use `Send`.
    Json Ask(const std::string& token, const std::string& path, const std::string& body = "",
             const std::map<std::string, std::string>& query = {}) {
        const Reply reply = Send(token, path, body, query);
        EXPECT_EQ(reply.status, 200) << path << ": " << reply.body;
        return Json::parse(reply.body).at("result");
    }

    // Repeating a device signs in to the same account and issues another token; it does not return
    // the earlier one.
    std::string Guest(const std::string& device) {
        return Ask("", "/api/TokenAuth/GuestAuthenticate", Json{{"uniqueId", device}}.dump()).at("accessToken");
    }

    // Accounts go by the credential, so two devices with the same one share a player. Friends are
    // addressed by the first 16 hex digits of the credential's SHA-256, as the friend tests
    // compute it.
    std::string Social(const std::string& device, const std::string& credential) {
        const Json record = {{"uniqueId", device}, {"token", credential}};
        return Ask("", "/api/TokenAuth/AuthenticateFacebook", record.dump()).at("accessToken");
    }

    Json User(const std::string& token) { return Ask(token, "Session/GetCurrentLoginInformations").at("user"); }

    // Writes each row as place, alias and score run together, then a space: Ace in first place
    // with 500 gives "1Ace500 ". A spare row for a player without an entry has place 0, no alias
    // and score 0, and so gives "00 ".
    static std::string Listing(const Json& board) {
        std::string text;
        for (const Json& row : board)
            text += row.at("order").dump() + row.at("alias").get<std::string>() + row.at("score").dump() + " ";
        return text;
    }

    TemporaryFolder folder;
    int64_t now = 1'800'000'000;
    std::string gameId = "game";
    // Handed to the store when it opens, so a test that changes it calls `Restart` afterwards.
    SignUpAllowance signUps;
    std::optional<Store> store;
};

TEST_F(ApiTest, ADeviceKeepsItsGuestAndTokensSurviveARestartWithoutBeingStored) {
    const std::string token = Guest("one");
    // The quote would end a string literal if the name were pasted into a statement; it has to
    // come back character for character.
    Ask(token, "UserClient/SetUserName", R"({"userName":"x'); DROP TABLE users; --"})");
    Restart();
    EXPECT_EQ(User(token).at("name"), "x'); DROP TABLE users; --");
    EXPECT_EQ(User(Guest("one")).at("id"), User(token).at("id"));
    EXPECT_NE(User(Guest("two")).at("id"), User(token).at("id"));
    // The lookup uses the token itself as the digest, so a row here would mean that the token had
    // been stored as it is.
    EXPECT_FALSE(store->database.First("SELECT 1 FROM tokens WHERE digest = ?", {token}));
}

TEST_F(ApiTest, ANewPlayersNameGivesNothingOfTheirId) {
    std::set<std::string> names;
    for (int device = 0; device < 40; ++device) {
        const Json user = User(Guest(fmt::format("device {}", device)));
        const std::string name = user.at("name");
        EXPECT_THAT(name, testing::MatchesRegex("Soldier[0-9]{4}"));
        EXPECT_EQ(name.find(user.at("id").dump()), std::string::npos) << name;
        names.insert(name);
    }
    // With four digits there are 10,000 names, so among 40 evenly drawn ones a repeat is rare but
    // possible. The bound leaves room for that and still fails if the names come from a small set.
    EXPECT_GT(names.size(), 30u);
}

// Sixteen refused sign-ups come first, and then exactly the three that the burst allows must still
// succeed. The clock does not move, so no allowance is earned back in between.
TEST_F(ApiTest, ARefusedSignUpUsesNoneOfTheAddresssAllowance) {
    signUps = {.burst = 3, .everySeconds = 60};
    Restart();
    const std::string guest = "/api/TokenAuth/GuestAuthenticate", apple = "/api/TokenAuth/AuthenticateApple";
    // Each body is wrong in a different way: a name of 65 characters, a country that is not text,
    // a direction override in a name, and a flag that is not a boolean. Were one of them charged
    // before it was checked, the sign-ups of a, b and c would run out.
    const std::vector<std::pair<std::string, Json>> refused = {
        {guest, {{"uniqueId", "a"}, {"name", std::string(65, 'n')}}},
        {guest, {{"uniqueId", "b"}, {"countryCode", 7}}},
        {guest, {{"uniqueId", "c"}, {"name", "\u202Eevil"}}},
        {apple, {{"uniqueId", "c"}, {"token", "credential"}, {"isOverwriteOldData", "yes"}}}};
    for (int round = 0; round < 4; ++round)
        for (const auto& [path, body] : refused) EXPECT_EQ(Send("", path, body.dump()).status, 400) << body;
    for (const char* device : {"a", "b", "c"}) Guest(device);
    EXPECT_EQ(Send("", guest, R"({"uniqueId":"d"})").status, 429);
    // A player who has an account signs in again without any.
    Guest("a");
}

TEST_F(ApiTest, NamesAndAliasesRefuseControlAndDirectionCharacters) {
    const std::string token = Guest("one");
    // The name with a zero byte is given its length, since a plain literal would end at that byte.
    for (const std::string& name :
         {std::string("\x1b[2JAce"), std::string("A\0B", 3), std::string("\x7f"), std::string("\u0085"),
          std::string("Bob\u202Eexe.tab"), std::string("\u2067Ann"), std::string("Al\u200Fi"), std::string("\u061C")}) {
        // As JSON, the escape and zero bytes are printed as escapes in a failure message and do
        // not reach the terminal raw.
        const std::string shown = Json(name).dump();
        EXPECT_EQ(Send(token, "UserClient/SetUserName", Json{{"userName", name}}.dump()).status, 400) << shown;
        EXPECT_EQ(Send(token, "LeaderBoardClient/SaveRecord", Json{{"alias", name}, {"score", 5}}.dump()).status, 400)
            << shown;
        const Json signUp = {{"uniqueId", "new"}, {"name", name}};
        EXPECT_EQ(Send("", "/api/TokenAuth/GuestAuthenticate", signUp.dump()).status, 400) << shown;
    }
    // Letters of any script, and emoji joined into one, are names like any other.
    for (const std::string& name : {"Zo\u00EB", "\u0628\u0647\u0631\u0627\u0645", "\U0001F469\u200D\u2708"}) {
        // Posts add up, and the first 1000 already passes Ace's 500, so the player stays in row 0,
        // where the alias is read.
        Ask(token, "LeaderBoardClient/SaveRecord", Json{{"alias", name}, {"score", 1000}}.dump());
        EXPECT_EQ(Ask(token, "LeaderBoardClient/CurrentLeaderBoard").at(0).at("alias"), name);
        EXPECT_EQ(Ask(token, "UserClient/SetUserName", Json{{"userName", name}}.dump()).at("userName"), name);
    }
}

TEST_F(ApiTest, ADeviceKeepsItsLatestTokensAndAnAccountItsNewest) {
    std::vector<std::string> tokens;
    for (int i = 0; i < 10; ++i) tokens.push_back(Guest("one"));
    // A 404 means that the token was accepted and the player merely has no save yet; a 401 means
    // that the token is gone. Of ten tokens for one device the newest four remain, those at 6 to
    // 9.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Send(tokens[i], "UserStateClient/Get").status, i < 6 ? 401 : 404) << i;

    // Another device of the same account keeps its token while one signs in again and again.
    const std::string phone = Social("phone", "secret");
    // The limit of four applies to each device, so the tablet's sign-ins push out only its own
    // tokens.
    for (int i = 0; i < 10; ++i) Social("tablet", "secret");
    EXPECT_EQ(Send(phone, "UserStateClient/Get").status, 404);
    std::string latest;
    // These 64 newer tokens fill the account's limit by themselves, one for each device, so the
    // phone's token and the tablet's are pushed out.
    for (int device = 0; device < 64; ++device) latest = Social(fmt::format("device {}", device), "secret");
    EXPECT_EQ(Send(phone, "UserStateClient/Get").status, 401);
    const int64_t user = User(latest).at("id");
    EXPECT_EQ(store->database.First("SELECT count(*) FROM tokens WHERE user = ?", {user}).value().Integer(0), 64);
}

TEST_F(ApiTest, APlayerKeepsTheNewestOfTheirTicketsLinksRequestsAndPushes) {
    const std::string asker = Social("a", "asker"), giver = Social("b", "giver");
    Ask(giver, "PushTokenClient/CreateOrUpdate", R"({"token":"push-b"})");
    const std::string ask = Json{{"toUserFacebookId", Sha256Hex("giver").substr(0, 16)}}.dump();
    // Three more than are kept, so that the tickets numbered 0 to 2 must be gone.
    constexpr int Made = 103, Kept = 100;
    for (int i = 0; i < Made; ++i) {
        Ask(asker, "SupportClient/Create", Json{{"description", fmt::format("ticket {}", i)}}.dump());
        Ask(asker, "ShareLinkClient/CreateShareLink", "{}");
        Ask(asker, "AskFriendClient/AskFriendEnergy", ask);
    }
    const int64_t askerId = User(asker).at("id");
    struct Held {
        const char* what;
        Sql count;
        int64_t owner;
    };
    for (const Held& held : {Held{"tickets", "SELECT count(*) FROM tickets WHERE user = ?", askerId},
                             Held{"share links", "SELECT count(*) FROM share_links WHERE user = ?", askerId},
                             Held{"friend requests", "SELECT count(*) FROM friend_requests WHERE asker = ?", askerId},
                             Held{"pushes", "SELECT count(*) FROM pushes WHERE sender = ?", askerId}})
        EXPECT_EQ(store->database.First(held.count, {held.owner}).value().Integer(0), Kept) << held.what;

    // Asks for more than can exist, so that the 100 returned is the number kept and not the size
    // of a page.
    const Json tickets = Ask(asker, "SupportClient/GetAll", "", {{"maxResultCount", "1000"}});
    EXPECT_EQ(tickets.at("totalCount"), Kept);
    // Tickets come newest first, so the last is the oldest one kept: 103 - 100 gives "ticket 3".
    EXPECT_EQ(tickets.at("items").back().at("description"), fmt::format("ticket {}", Made - Kept));
    // The oldest push kept still answers the request that it announced.
    const Json pushes = Ask("push-b", "/push/messages", "{}");
    // Pushes and friend requests are trimmed separately but must keep the same 100. If requests
    // were trimmed further, this push would announce one that no longer exists, and the call would
    // be refused.
    Ask(giver, "AskFriendClient/EarnFriendEnergy", Json{{"id", pushes.at(0).at("id")}}.dump());
}

TEST_F(ApiTest, RefusesStrangersAndMalformedInput) {
    const std::string token = Guest("one");
    EXPECT_EQ(Send("", "UserStateClient/Get").status, 401);
    // A digest of a token must not be accepted in place of the token.
    EXPECT_EQ(Send(Sha256Hex(token), "UserStateClient/Get").status, 401);
    // The same call with a good token gives 404, which shows that the two refusals above are about
    // the token and not the missing save.
    EXPECT_EQ(Send(token, "UserStateClient/Get").status, 404);
    // This route knows its caller by the push token that a device registered, not by a player's
    // token.
    EXPECT_EQ(Send(token, "/push/messages", "{}").status, 401);
    // The last body nests arrays 100,000 deep. A parser or destructor that recursed once for each
    // level could exhaust the stack, so it has to be refused like the others.
    for (const std::string& body :
         {std::string("{"), std::string("[]"), std::string(R"({"score":"many"})"), std::string(R"({"score":-1})"),
          std::string(R"({"alias":7})"), R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"}) {
        const Reply reply = Send(token, "LeaderBoardClient/SaveRecord", body);
        EXPECT_EQ(reply.status, 400) << body.substr(0, 20);
        EXPECT_TRUE(Json::parse(reply.body).at("error").at("message").is_string());
    }
    // The scheme is the same in any case; a sign-in, like every call of the game, names the game.
    EXPECT_EQ(
        Api(*store, "game").Handle({"GET", "/api/services/app/UserStateClient/Get", "bEARER  " + token, "game"}).status,
        404);
    // The token is still good; only the game's id differs.
    gameId = "another game";
    EXPECT_EQ(Send(token, "SupportClient/GetAll").status, 401);
    gameId = "";
    EXPECT_EQ(Send("", "/api/TokenAuth/GuestAuthenticate", R"({"uniqueId":"two"})").status, 401);
}

TEST_F(ApiTest, OnePlayerCannotReadOrChangeAnothersStateInboxOrTickets) {
    const std::string alice = Guest("alice"), bob = Guest("bob");
    Ask(alice, "UserStateClient/CreateOrUpdate", R"({"state":"\ufeff{}"})");
    // Both inboxes hold the message under the same id, "welcome", so Bob's deletion below would
    // empty Alice's too if it went by the id alone.
    Ask(alice, "NotificationClient/GetAll");
    const Json ticket = Ask(alice, "SupportClient/Create", R"({"title":null,"description":"Help"})");

    EXPECT_EQ(Send(bob, "UserStateClient/Get").status, 404);
    // The `userId` in the body neither fails the call nor changes Alice's state, which is read
    // back below.
    Ask(bob, "UserStateClient/CreateOrUpdate", R"({"state":"bob","userId":1001})");
    Ask(bob, "NotificationClient/GetAll");
    Ask(bob, "NotificationClient/UpdateNotificationStatus", R"({"id":"welcome","isDelete":true})");
    EXPECT_EQ(Ask(bob, "NotificationClient/GetAll").at("totalCount"), 0);
    EXPECT_EQ(Ask(bob, "SupportClient/GetAll").at("totalCount"), 0);
    // The answer is 404, the same as for something that does not exist, so it does not tell Bob
    // that the ticket is another's.
    EXPECT_EQ(Send(bob, "SupportClient/CloseSupport", Json{{"id", ticket.at("id")}}.dump()).status, 404);

    // The byte order mark at the start of the state must survive the round trip, so a save is not
    // trimmed or normalised.
    EXPECT_EQ(Ask(alice, "UserStateClient/Get").at("state"), "\uFEFF{}");
    EXPECT_EQ(Ask(alice, "NotificationClient/GetAll").at("totalCount"), 1);
    EXPECT_EQ(Ask(alice, "SupportClient/GetAll").at("items").at(0).at("isClosed"), false);
}

TEST_F(ApiTest, ASocialAccountAdoptsTheGuestAndShowsItsSaveOnlyToItsCredential) {
    const std::string guest = Guest("phone");
    Ask(guest, "UserStateClient/CreateOrUpdate", R"({"state":"progress"})");
    EXPECT_EQ(User(Social("phone", "secret")).at("id"), User(guest).at("id"));

    const std::string tablet = Guest("tablet");
    // Asks with the tablet's guest token throughout. What is shown depends on the credential and
    // its kind, and a mismatch in either gives null with status 200, not an error.
    const auto check = [&](const std::string& credential, const std::string& kind) {
        return Ask(tablet, "/api/TokenAuth/CheckSocialData", "", {{"token", credential}, {"socialLoginType", kind}})
            .at("state");
    };
    EXPECT_EQ(check("secret", "0"), "progress");
    EXPECT_EQ(check("secret", "1"), nullptr);
    EXPECT_EQ(check("guess", "0"), nullptr);
    // Looking at the save did not move the tablet; signing in does, and it lands on the account
    // that the credential already has, not on the tablet's own guest.
    EXPECT_EQ(Ask(Social("tablet", "secret"), "UserStateClient/Get").at("state"), "progress");
    // The phone's guest already belongs to the first credential, so a second one on that device
    // gets another account.
    EXPECT_NE(User(Social("phone", "someone else")).at("id"), User(guest).at("id"));
}

TEST_F(ApiTest, BoardsAddGainsAndEndInSpareRows) {
    const std::string token = Guest("one");
    // The rivals fill the top, and two spare rows for the asker follow, empty as the player has
    // not posted yet.
    EXPECT_EQ(Listing(Ask(token, "LeaderBoardClient/CurrentLeaderBoard")), "1Ace500 2Fox100 00 00 ");
    for (int i = 0; i < 2; ++i)
        Ask(token, "LeaderBoardClient/SaveRecord", R"({"alias":"Me","score":80,"countryCode":"us"})");
    // Two posts of 80 make 160, which passes Fox's 100. With an entry of the player's own, the
    // spare rows repeat it.
    EXPECT_EQ(Listing(Ask(token, "LeaderBoardClient/CurrentLeaderBoard")), "1Ace500 2Me160 3Fox100 2Me160 2Me160 ");
    EXPECT_EQ(Listing(Ask(token, "LeaderBoardClient/GetCurrentLeaderBoardByCountry")), "1Ace500 2Me160 2Me160 2Me160 ");
}

TEST_F(ApiTest, ABoardAnswersItsTopHundredThenTheAskersTruePlace) {
    // 150 players on 30 scores, so that most share theirs with others and one with the rival Fox.
    struct Entry {
        int64_t id, score;
        std::string country, token;
    };
    // The rivals, with their ids on the board. They have no token, as they never sign in.
    std::vector<Entry> entries = {{101, 500, "us", ""}, {102, 100, "de", ""}};
    for (int i = 0; i < 150; ++i) {
        // As 7 and 30 share no factor, `i * 7 % 30` takes each value from 0 to 29 five times, so
        // five players hold each score from 0 to 290 in steps of 10. The reference lasts only
        // until the next `emplace_back`, which may move the entries.
        Entry& player =
            entries.emplace_back(0, 10 * (i * 7 % 30), i % 3 == 0 ? "de" : "us", Guest(fmt::format("{}", i)));
        player.id = User(player.token).at("id");
        const Json record = {{"alias", "P"}, {"score", player.score}, {"countryCode", player.country}};
        Ask(player.token, "LeaderBoardClient/SaveRecord", record.dump());
        Ask(player.token, "LeaderBoardClient/SaveEventRecord", Json{{"score", player.score / 10}}.dump());
    }
    // The higher score comes first, and the lower id among equals. Ids are unique, so no two
    // entries tie and every place is definite.
    const auto byPlace = [](const Entry& a, const Entry& b) {
        return std::pair(-a.score, a.id) < std::pair(-b.score, b.id);
    };
    std::ranges::sort(entries, byPlace);

    // Each row as place:id; the expected answer is the top of `board`, the asker's place below it, then spare rows.
    const auto places = [](const Json& answer) {
        std::vector<std::string> rows;
        for (const Json& row : answer)
            rows.push_back(fmt::format("{}:{}", row.at("order").dump(), row.at("userId").dump()));
        return rows;
    };
    // The asker at index 100 gets the top 100 rows, then "101:id", then the spare rows, which is
    // 103 rows with two spares. The asker at index 99 is within the top, so no row is added and
    // there are 102.
    const auto expected = [](const std::vector<Entry>& board, int64_t asker, int spareRows) {
        std::vector<std::string> rows;
        for (size_t i = 0; i < board.size() && i < 100; ++i) rows.push_back(fmt::format("{}:{}", i + 1, board[i].id));
        const auto own = std::ranges::find(board, asker, &Entry::id) - board.begin();
        const std::string ownRow = fmt::format("{}:{}", own + 1, asker);
        if (own >= 100) rows.push_back(ownRow);
        rows.insert(rows.end(), spareRows, ownRow);
        return rows;
    };
    std::vector<Entry> germans;
    std::ranges::copy_if(entries, std::back_inserter(germans), [](const Entry& e) { return e.country == "de"; });
    const Json event = Ask("", "EventClient/GetActiveEvent");
    // Index 99 is the last within the top hundred and 100 the first below it. Ace and the 95
    // players above 100 points take indexes 0 to 95, and the six entries at 100 points take 96 to
    // 101, so this border runs through a tie and checks the order by id as well.
    for (const Entry* asker : {&entries.at(2), &entries.at(99), &entries.at(100), &entries.back()}) {
        const Json answer = Ask(asker->token, "LeaderBoardClient/CurrentLeaderBoard");
        EXPECT_EQ(places(answer), expected(entries, asker->id, 2));
        EXPECT_LE(answer.size(), 103u);
    }
    // Fox and 50 of the players are German, so this board is shorter than a hundred and its last
    // player is found within the top.
    const Entry& lastGerman = germans.back();
    EXPECT_EQ(places(Ask(lastGerman.token, "LeaderBoardClient/GetCurrentLeaderBoardByCountry")),
              expected(germans, lastGerman.id, 2));
    // The rivals' event scores are their own, so their places differ there.
    std::vector<Entry> eventBoard = entries;
    // Players posted a tenth of their score, but Ace has 50 and Fox 10 from the seed.
    for (Entry& entry : eventBoard) entry.score = entry.id == 101 ? 50 : entry.id == 102 ? 10 : entry.score / 10;
    std::ranges::stable_sort(eventBoard, byPlace);
    const Entry& asker = entries.back();
    // The event's board ends in one spare row, not two.
    EXPECT_EQ(places(Ask(asker.token, "LeaderBoardClient/GetLeaderBoardByEventId", "", {{"EventId", event.at("Id")}})),
              expected(eventBoard, asker.id, 1));
    EXPECT_EQ(places(Ask(Guest("new"), "LeaderBoardClient/CurrentLeaderBoard")).back(), "0:null");

    // The event's prizes go by the same places: the top 10, then the top 100, then none.
    now += 24 * Hour;
    // One place for each outcome. Place 1 is left out since Ace holds it and has no inbox to ask
    // for; rivals do take up places that count for prizes.
    for (const size_t place : {2, 50, 120}) {
        const Entry& player = eventBoard.at(place - 1);
        const Json prizes = Ask(player.token, "NotificationClient/GetAll").at("items");
        const auto prize = std::ranges::find(prizes, "Storm", [](const Json& message) { return message.at("Title"); });
        EXPECT_EQ(prize == prizes.end() ? "" : prize->at("Reward").get<std::string>(), place <= 10    ? "gem*9"
                                                                                       : place <= 100 ? "gem*1"
                                                                                                      : "")
            << place;
    }
}

TEST_F(ApiTest, APostIsAnsweredWithItsPlaceOnBoardsCountedAgainAtEachStart) {
    std::vector<std::string> tokens;
    for (const int score : {300, 200, 100}) {
        tokens.push_back(Guest(std::to_string(score)));
        Ask(tokens.back(), "LeaderBoardClient/SaveRecord", Json{{"alias", "P"}, {"score", score}}.dump());
    }
    // As a build that replaced an entry on each post would have left it.
    store->database.Run("UPDATE board_sizes SET entries = entries + 5");
    // The board has five entries, the two rivals and three players. Opening the store must count
    // them again, or the total raised by five above could distort the last place.
    Restart();
    // A score of 0 adds nothing to the 100 but still changes the alias. Fox also has 100 and the
    // lower id, so the player is fifth.
    const Json posted = Ask(tokens.back(), "LeaderBoardClient/SaveRecord", R"({"alias":"Last","score":0})");
    EXPECT_EQ(Listing(Json::array({posted})), "5Last100 ");
    EXPECT_EQ(posted.at("userId"), User(tokens.back()).at("id"));
    EXPECT_EQ(Listing(Ask(tokens.back(), "LeaderBoardClient/CurrentLeaderBoard")),
              "1Ace500 2P300 3P200 4Fox100 5Last100 5Last100 5Last100 ");
}

TEST_F(ApiTest, AnEventKeepsTotalsEndsWithAPrizeAndComesRoundAgain) {
    const std::string token = Guest("one");
    const Json event = Ask("", "EventClient/GetActiveEvent");
    EXPECT_EQ(event.at("EndDate"), "2027-01-16T08:00:00+00:00");
    // An event takes totals, so 20 and then 30 leave 30, where the ordinary board would add them
    // up to 50.
    for (int total : {20, 30})
        Ask(token, "LeaderBoardClient/SaveEventRecord", Json{{"alias", "Me"}, {"score", total}}.dump());
    EXPECT_EQ(Listing(Ask(token, "LeaderBoardClient/GetLeaderBoardByEventId", "", {{"EventId", event.at("Id")}})),
              "1Ace50 2Me30 3Fox10 2Me30 ");
    EXPECT_EQ(Ask(token, "NotificationClient/GetAll").at("totalCount"), 1);

    // This is exactly the end, 24 hours after the start, and the event already counts as over.
    now += 24 * Hour;
    EXPECT_EQ(Ask("", "EventClient/GetActiveEvent"), nullptr);
    EXPECT_EQ(Send(token, "LeaderBoardClient/SaveEventRecord", R"({"score":99})").status, 409);
    // Messages come newest first, so the prize precedes the welcome. Second place, behind Ace,
    // earns the reward of the top 10.
    EXPECT_EQ(Ask(token, "NotificationClient/GetAll").at("items").at(0).at("Reward"), "gem*9");

    // Now 48 hours from the start, when the next round opens under an id of its own.
    now += 24 * Hour;
    EXPECT_NE(Ask("", "EventClient/GetActiveEvent").at("Id"), event.at("Id"));
    // The welcome and one prize: fetching the inbox again after the event must not award it twice.
    EXPECT_EQ(Ask(token, "NotificationClient/GetAll").at("totalCount"), 2);
}

TEST_F(ApiTest, AFriendRequestIsPushedAndOnlyThatFriendAnswersItOnce) {
    const std::string asker = Social("a", "asker"), giver = Social("b", "giver");
    Ask(asker, "PushTokenClient/CreateOrUpdate", R"({"token":"push-a"})");
    Ask(giver, "PushTokenClient/CreateOrUpdate", R"({"token":"push-b"})");
    Ask(asker, "AskFriendClient/AskFriendEnergy", Json{{"toUserFacebookId", Sha256Hex("giver").substr(0, 16)}}.dump());

    const Json push = Ask("push-b", "/push/messages", "{}").at(0);
    EXPECT_EQ(push.at("notification_type"), "ask_energy");
    // A fetch takes the messages with it, so a second one finds none.
    EXPECT_TRUE(Ask("push-b", "/push/messages", "{}").empty());

    const std::string answer = Json{{"id", push.at("id")}}.dump();
    // Only the friend who was asked may answer. This refusal must also leave the request open,
    // since the giver answers it next.
    EXPECT_EQ(Send(asker, "AskFriendClient/EarnFriendEnergy", answer).status, 404);
    Ask(giver, "AskFriendClient/EarnFriendEnergy", answer);
    EXPECT_EQ(Send(giver, "AskFriendClient/EarnFriendEnergy", answer).status, 404);
    EXPECT_EQ(Ask("push-a", "/push/messages", "{}").at(0).at("notification_type"), "earn_energy");
}

TEST_F(ApiTest, AStrangersAsksPushOutOnlyTheirOwnAndAFetchTakesTheOldestHundred) {
    const std::string friendly = Social("f", "friend"), stranger = Social("s", "stranger"),
                      giver = Social("g", "giver");
    Ask(giver, "PushTokenClient/CreateOrUpdate", R"({"token":"push-g"})");
    const std::string ask = Json{{"toUserFacebookId", Sha256Hex("giver").substr(0, 16)}}.dump();
    Ask(friendly, "AskFriendClient/AskFriendEnergy", ask);
    // With the limit of 100 for each sender, the stranger's first three are dropped and 101 pushes
    // wait in all, the friend's being the oldest.
    for (int i = 0; i < 103; ++i) Ask(stranger, "AskFriendClient/AskFriendEnergy", ask);

    const Json first = Ask("push-g", "/push/messages", "{}");
    // Stops the test here if the count is wrong, as the rows are read next.
    ASSERT_EQ(first.size(), 100u);
    EXPECT_EQ(first.at(0).at("message"), User(friendly).at("name").get<std::string>() + " asks you for a life");
    Ask(giver, "AskFriendClient/EarnFriendEnergy", Json{{"id", first.at(0).at("id")}}.dump());
    // Of the stranger's 103, its newest 100 wait, and what the first fetch left comes next.
    EXPECT_EQ(Ask("push-g", "/push/messages", "{}").size(), 1u);
    EXPECT_TRUE(Ask("push-g", "/push/messages", "{}").empty());
}

TEST_F(ApiTest, OnePlayersFloodOfRecordsPushesOutOnlyItsOwn) {
    const std::string flooder = Guest("flooder"), other = Guest("other");
    const auto record = [](const std::string& note) {
        return Json{{"note", note}, {"padding", std::string(200, 'x')}};
    };
    // Both kinds of record go into the one `reports` table, so the other player has six rows
    // there. The first route takes the record under "data", the second takes it as the whole body.
    for (int i = 0; i < 3; ++i) {
        Ask(other, "MainMenuAnalyzeClient/Create", Json{{"data", record(fmt::format("menu {}", i))}}.dump());
        Ask(other, "AdAnalyzeClient/Create", record(fmt::format("ad {}", i)).dump());
    }
    constexpr int Flooded = 10'000;
    std::string lastId;
    for (int i = 0; i < Flooded; ++i) lastId = Ask(flooder, "AdAnalyzeClient/Create", record("flood").dump()).at("id");

    const int64_t otherId = User(other).at("id"), flooderId = User(flooder).at("id");
    const auto count = [&](int64_t user) {
        return store->database.First("SELECT count(*) FROM reports WHERE user = ?", {user}).value().Integer(0);
    };
    EXPECT_EQ(count(otherId), 6);
    // The flood keeps its newest, up to its share.
    EXPECT_LT(count(flooderId), Flooded / 2);
    // The newest record must be among those kept, so the trimming takes the oldest first.
    EXPECT_TRUE(
        store->database.First("SELECT 1 FROM reports WHERE id = ? AND user = ?", {std::stoll(lastId), flooderId}));
}

TEST_F(ApiTest, ALootBoxOpensAtIntervalsOrAtAPrice) {
    const std::string token = Guest("one"), box = R"({"id":1})";
    EXPECT_EQ(Ask(token, "LootBoxClient/OpenLootBox", box).at(0).at("amount"), 5);
    EXPECT_EQ(Send(token, "LootBoxClient/OpenLootBox", box).status, 409);
    // The 5 Tokens from the first opening do not cover the price of 8.
    EXPECT_EQ(Send(token, "LootBoxClient/OpenNowLootBox", box).status, 409);
    now += Hour;
    Ask(token, "LootBoxClient/OpenLootBox", box);
    Ask(token, "LootBoxClient/OpenNowLootBox", box);
    // The second free opening brings the Tokens to 10; the paid one takes 8 and gives 5, which
    // leaves 7.
    EXPECT_EQ(Ask(token, "UserProductClient/GetAllProducts").at(0).at("amount"), 7);
}

}  // namespace
}  // namespace server
