/*
 * Checks the store against database files in temporary folders: how transactions run side by side
 * and run again, how files with earlier tables are upgraded on opening, and how room for reports
 * is shared out. `Transact` may run its work twice, so what a lambda changes outside the database
 * has to bear a second run. The upgrade tests write a file through a plain `Database`, close it,
 * and then open a `Store` on the same folder.
 */
#include "server/store.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <map>
#include <stdexcept>
#include <tuple>

#include "apps/common/folders.h"
#include "engine/base/digest.h"
#include "server/api.h"
#include "server/schema.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// Lets a number of threads wait for one another, for a bounded time.
class Meeting {
public:
    explicit Meeting(int expected) : expected(expected) {}

    /// False when the others did not all come within the limit.
    bool Arrive() {
        // Serves one meeting: `arrived` does not go down again, so a later caller passes at once.
        // The condition is looked at before the first wait, so the last to arrive does not sleep.
        std::unique_lock lock(mutex);
        ++arrived;
        all.notify_all();
        return all.wait_for(lock, 10s, [this] { return arrived >= expected; });
    }

private:
    const int expected;
    int arrived = 0;
    std::mutex mutex;
    std::condition_variable all;
};

class StoreTest : public testing::Test {
protected:
    int64_t Users() {
        int64_t count = 0;
        store.Transact([&] { count = store.database.First("SELECT count(*) FROM users").value().Integer(0); });
        return count;
    }

    // Writes straight to the database, so its callers wrap it in `Transact`. An id that is taken
    // already makes it throw, which a test below uses to fail a transaction late.
    void AddUser(int64_t id) {
        store.database.Run("INSERT INTO users (id, name, country) VALUES (?, 'x', 'us')", {id});
    }

    // Declared before the store, which opens its file in here: members are destroyed in reverse,
    // so the store goes before the folder does.
    TemporaryFolder folder;
    Store store{folder.Path(), Seed{}, [] { return int64_t{1'800'000'000}; }, SignUpAllowance{1, 3600}};
};

TEST_F(StoreTest, ReadersRunTogetherBesideTheWriterAndSeeOnlyWhatItCommitted) {
    // The first meeting is the writer and this thread, the second the writer and both readers. The
    // writer's transaction stays open until both readers have counted, so a reader that had to
    // wait for the writer or for the other reader would miss the 10 seconds, and `met` would be
    // false.
    Meeting writerInside(2), readersDone(3);
    bool writerMet = false;
    auto writer = std::async(std::launch::async, [&] {
        store.Transact([&] {
            // The insert comes before the arrival because work that writes is run a second time:
            // an arrival ahead of it would be counted in both runs, and this thread could go on
            // before the writer holds its change.
            AddUser(5000);
            writerInside.Arrive();
            writerMet = readersDone.Arrive();
        });
    });
    ASSERT_TRUE(writerInside.Arrive());

    std::vector<std::future<std::pair<bool, int64_t>>> readers;
    for (int reader = 0; reader < 2; ++reader)
        readers.push_back(std::async(std::launch::async, [&] {
            bool met = false;
            int64_t seen = -1;
            store.Transact([&] {
                seen = store.database.First("SELECT count(*) FROM users").value().Integer(0);
                met = readersDone.Arrive();
            });
            return std::pair(met, seen);
        }));
    for (auto& reader : readers) EXPECT_EQ(reader.get(), std::pair(true, int64_t{0}));
    writer.get();
    EXPECT_TRUE(writerMet);
    EXPECT_EQ(Users(), 1);
}

TEST_F(StoreTest, WorkThatWritesRunsAgainAsTheWriterAndLandsWholeOrNotAtAll) {
    int runs = 0;
    store.Transact([&] {
        ++runs;
        if (store.database.First("SELECT 1 FROM users WHERE id = 1")) return;
        EXPECT_TRUE(store.TakeSignUp("127.0.0.9"));
        AddUser(1);
    });
    EXPECT_EQ(runs, 2);
    // The address's one sign-up was counted once, by the writer.
    store.Transact([&] { EXPECT_FALSE(store.TakeSignUp("127.0.0.9")); });

    EXPECT_THROW(store.Transact([&] {
        AddUser(2);
        throw std::runtime_error("refused");
    }),
                 std::runtime_error);
    // Work that passes over the failure of its own write still runs as the writer.
    store.Transact([&] {
        try {
            AddUser(3);
        } catch (...) {
        }
    });
    runs = 0;
    EXPECT_THROW(store.Transact([&] {
        ++runs;
        try {
            // The draw counts as a write. Its failure is swallowed in the first run, which then
            // throws `invalid_argument`, yet the work is run again before an exception reaches the
            // caller; without that, `runs` would stay 1.
            store.Draw();
        } catch (...) {
        }
        throw std::invalid_argument("refused after the draw");
    }),
                 std::invalid_argument);
    EXPECT_EQ(runs, 2);

    std::string ids;
    store.Transact([&] { ids = store.database.First("SELECT group_concat(id) FROM users").value().Text(0); });
    EXPECT_EQ(ids, "1,3");
}

/// A file that an earlier build wrote, with its players 1001 and 1002.
class StoreSchemaTest : public testing::Test {
protected:
    /// The file with the earlier forms of some tables, open until `Close`.
    Database& Earlier(Sql tables) {
        earlier.emplace(folder.Path() / "backend.sqlite");
        earlier->RunScript(R"(
            CREATE TABLE users (
                id INTEGER PRIMARY KEY, name TEXT NOT NULL, country TEXT NOT NULL, state TEXT, push_digest TEXT UNIQUE);
            INSERT INTO users (id, name, country) VALUES (1001, 'x', 'us'), (1002, 'y', 'us');
        )");
        earlier->RunScript(tables);
        return *earlier;
    }

    void Close() { earlier.reset(); }

    TemporaryFolder folder;
    std::optional<Database> earlier;
};

TEST_F(StoreSchemaTest, ADatabaseFromBeforeTokensNamedTheirDeviceOpensWithItsTokensGood) {
    Earlier("CREATE TABLE tokens (digest TEXT PRIMARY KEY, user INTEGER NOT NULL REFERENCES users)")
        .Run("INSERT INTO tokens VALUES (?, 1001)", {Sha256Hex("kept")});
    Close();
    // The first opening meets the earlier tables, the second the ones that the first left behind;
    // the token has to be good after both.
    for (int opening = 0; opening < 2; ++opening) {
        Store store(folder.Path(), Seed{}, [] { return int64_t{1'800'000'000}; });
        std::optional<int64_t> user;
        store.Transact([&] { user = store.UserOfToken("kept"); });
        EXPECT_EQ(user, 1001) << opening;
        const Request signIn{"POST", "/api/TokenAuth/GuestAuthenticate", "", "game", R"({"uniqueId":"new"})"};
        EXPECT_EQ(Api(store, "game").Handle(signIn).status, 200) << opening;
    }
}

TEST_F(StoreSchemaTest, ADatabaseFromBeforeRowsNamedTheirSenderOpensWithWhatEachSentCounted) {
    Earlier(R"(
        CREATE TABLE pushes (id INTEGER PRIMARY KEY, user INTEGER REFERENCES users, data TEXT);
        CREATE TABLE reports (id INTEGER PRIMARY KEY, user INTEGER REFERENCES users, kind TEXT, body TEXT, time INTEGER);
        INSERT INTO pushes (user, data) VALUES (1001, '{"notification_type":"earn_energy"}');
        INSERT INTO reports (user, kind, body) VALUES
            (1001, 'ad', '{"a":1}'), (NULL, 'tcp 9', '{}'), (1001, 'ad', '{"b":22}'), (1002, 'menu', '{}');
    )")
        .Run("UPDATE users SET push_digest = ? WHERE id = 1001", {Sha256Hex("push")});
    Close();
    const auto open = [&] { return std::make_unique<Store>(folder.Path(), Seed{}, [] { return int64_t{0}; }); };
    // Each record costs its body and 64 bytes; a player's count on from what it sent before.
    const auto counted = [](Store& store) {
        // One line holds the whole state: sender, cost and earlier total for each record in order
        // of id, then the anonymous total, then each anonymous sender's bytes. A dash stands for
        // null.
        std::string text;
        store.Transact([&] {
            text = store.database
                       .First(
                           "SELECT group_concat(ifnull(sender, '-') || ':' || cost || ':' || "
                           "ifnull(sent_before, '-'), ' ') || ' | ' || (SELECT bytes FROM anonymous_report_bytes) || "
                           "' ' || (SELECT group_concat(ifnull(sender, '-') || ':' || bytes) FROM anonymous_senders) "
                           "FROM (SELECT * FROM reports ORDER BY id)")
                       .value()
                       .Text(0);
        });
        return text;
    };
    // Those sent without an identity before records named their sender count as one sender's.
    const std::string upgraded = "1001:71:0 -:66:- 1001:72:71 1002:66:0 | 66 -:66";
    // The bodies of 7, 2, 8 and 2 characters cost 71, 66, 72 and 66, and player 1001's second
    // record counts on from 71. The store made here is gone by the end of the statement, so the
    // next one opens an upgraded file and must not count anything again.
    EXPECT_EQ(counted(*open()), upgraded);
    const std::unique_ptr<Store> store = open();
    EXPECT_EQ(counted(*store), upgraded);

    const Reply taken = Api(*store, "game").Handle({"POST", "/push/messages", "Bearer push", "", "{}"});
    EXPECT_EQ(taken.status, 200);
    EXPECT_NE(taken.body.find("earn_energy"), std::string::npos);
    // A record that leaves room in the player's share for its second record alone pushes out only the first.
    store->Transact([&] {
        // The body is short by 72 and the overhead, so the record costs the player's whole share
        // less 72. Beside the second record, which cost 72, it fills the share exactly; beside the
        // first as well it would be 71 over.
        store->KeepReport({1001, {}}, "ad", std::string(PlayerReportBytes - 72 - ReportOverheadBytes, 'x'));
    });
    EXPECT_TRUE(counted(*store).starts_with("-:66:- 1001:72:71 1002:66:0 1001:"));
}

/// What the records sent without an identity cost as the store counts them, all together and each address's.
constexpr Sql AnonymousBytesCounted =
    "SELECT bytes || ' ' || ifnull((SELECT group_concat(sender || ':' || bytes) FROM ("
    "  SELECT * FROM anonymous_senders ORDER BY sender)), '') FROM anonymous_report_bytes";

TEST_F(StoreSchemaTest, ADatabaseThatCountedAnonymousRecordsByTriggersOpensCountingEachOnce) {
    // The zero row stands before the records because the trigger updates a row and does not add
    // one. The inserts bring it to 66 + 71 = 137; the player's record, having a user, is passed
    // over.
    Earlier(R"(
        CREATE TABLE reports (
            id INTEGER PRIMARY KEY, user INTEGER REFERENCES users, kind TEXT, body TEXT, time INTEGER, sender TEXT,
            cost INTEGER, sent_before INTEGER);
        CREATE TABLE anonymous_report_bytes (bytes INTEGER NOT NULL);
        CREATE TRIGGER anonymous_report_added AFTER INSERT ON reports WHEN new.user IS NULL BEGIN
            UPDATE anonymous_report_bytes SET bytes = bytes + new.cost;
        END;
        CREATE TRIGGER anonymous_report_removed AFTER DELETE ON reports WHEN old.user IS NULL BEGIN
            UPDATE anonymous_report_bytes SET bytes = bytes - old.cost;
        END;
        INSERT INTO anonymous_report_bytes VALUES (0);
        INSERT INTO reports (user, kind, body, sender, cost, sent_before) VALUES
            (NULL, 'tcp 9', '{}', '127.0.96.1', 66, 0), (NULL, 'tcp 9', '{"a":1}', '127.0.96.2', 71, 0),
            (1001, 'ad', '{}', '1001', 66, 0);
    )");
    Close();
    Store store(folder.Path(), Seed{}, [] { return int64_t{0}; });
    std::string counted;
    store.Transact([&] {
        store.KeepReport({std::nullopt, "127.0.96.1"}, "tcp 9", "{}");
        counted = store.database.First(AnonymousBytesCounted).value().Text(0);
    });
    // The new record costs 66, so the total is 137 + 66 = 203 and the first address holds 66 + 66
    // = 132. Had the file's own trigger still run beside the store's count, the total would be
    // 269.
    EXPECT_EQ(counted, "203 127.0.96.1:132,127.0.96.2:71");
}

/// Addresses that take turns at sending records without an identity, one record each a turn, each costing `cost` with
/// its row.
struct AnonymousSends {
    std::vector<std::string> from;
    int records;
    // Has to be at least the overhead and 5, as the filler's length is what remains after the
    // row's 64 bytes and the five digits: 95 leaves 26 characters. A smaller value would turn into
    // a huge length.
    int64_t cost;
};

std::vector<std::string> Addresses(const std::string& prefix, int count) {
    std::vector<std::string> addresses;
    for (int i = 0; i < count; ++i) addresses.push_back(prefix + std::to_string(i));
    return addresses;
}

TEST_F(StoreTest, AnonymousRecordsAreSharedOutByAddressRoomBeingMadeFromTheOneThatHoldsTheMost) {
    constexpr int64_t big = (16 << 10) + ReportOverheadBytes, room = AnonymousReportBytes / big;
    const struct {
        const char* what;
        std::vector<AnonymousSends> sends;
        /// How many records an address keeps, at least and at most.
        std::vector<std::tuple<std::string, int64_t, int64_t>> kept;
    } cases[] = {
        {"one address sends twice the room beside another's three",
         {{{"127.0.92.2"}, 3, big}, {{"127.0.92.3"}, static_cast<int>(2 * room), big}},
         {{"127.0.92.2", 3, 3}, {"127.0.92.3", AddressReportBytes / big, AddressReportBytes / big}}},
        {"64 addresses fill the room at their share, one sends 48 small records, and the 64 go on",
         {{Addresses("127.0.94.", 64), 64, 4096}, {{"127.0.95.1"}, 48, 95}, {Addresses("127.0.94.", 64), 64, 4096}},
         {{"127.0.95.1", 48, 48}, {"127.0.94.0", 62, 64}, {"127.0.94.63", 62, 64}}},
        {"80 addresses send past their share after another's three: each keeps about a fair part",
         {{{"127.0.92.2"}, 3, big}, {Addresses("127.0.93.", 80), 20, big}},
         {{"127.0.92.2", 3, 3}, {"127.0.93.0", 12, 13}, {"127.0.93.79", 12, 13}}},
    };
    for (const auto& [what, sends, kept] : cases) {
        // Hides the fixture's folder and store, so that each case starts with an empty file and
        // its own totals.
        TemporaryFolder folder;
        Store store{folder.Path(), Seed{}, [] { return int64_t{1'800'000'000}; }};
        const auto first = [&](Sql sql, std::initializer_list<Cell> parameters = {}) {
            Row row;
            store.Transact([&] { row = store.database.First(sql, parameters).value(); });
            return row;
        };
        store.Transact([&] {
            store.database.Run("INSERT INTO users (id, name, country) VALUES (1001, 'x', 'us')");
            store.KeepReport({1001, "127.0.92.1"}, "ad", "{}");
        });
        // Each record begins with its place among its sender's.
        std::map<std::string, int> sent;
        for (const AnonymousSends& send : sends)
            store.Transact([&] {
                // An abandoned run leaves its number used up, since `sent` is not rolled back; an
                // address may then start at 1 instead of 0. The checks below allow for it by
                // comparing the newest number with the counter, not the oldest with 0.
                for (int i = 0; i < send.records; ++i)
                    for (const std::string& address : send.from)
                        store.KeepReport({std::nullopt, address}, "tcp 9",
                                         fmt::format("{:05}", sent[address]++) +
                                             std::string(send.cost - ReportOverheadBytes - 5, 'x'));
            });

        // The second case needs slack: 48 records of 95 bytes cost 4560, more than one record of
        // 4096, so in a full room two have to make way, and an address may end short of its 64.
        for (const auto& [address, least, most] : kept) {
            const int64_t records = first("SELECT count(*) FROM reports WHERE sender = ?", {address}).Integer(0);
            EXPECT_GE(records, least) << what << ": " << address;
            EXPECT_LE(records, most) << what << ": " << address;
        }
        EXPECT_EQ(first("SELECT count(*) FROM reports WHERE user = 1001").Integer(0), 1) << what;
        // What each address keeps is its newest, with none missing between.
        for (const auto& [address, records] : sent) {
            const Row place = first(
                "SELECT count(*), min(CAST(substr(body, 1, 5) AS INTEGER)), max(CAST(substr(body, 1, 5) AS INTEGER)) "
                "FROM reports WHERE sender = ?",
                {address});
            if (place.Integer(0) == 0) continue;
            EXPECT_EQ(place.Integer(2), records - 1) << what << ": " << address;
            EXPECT_EQ(place.Integer(2) - place.Integer(1) + 1, place.Integer(0)) << what << ": " << address;
        }
        // The room is not passed, and the totals that it is made by are each address's and all of theirs.
        const Sql counted =
            "SELECT ifnull(sum(bytes), 0) || ' ' || ifnull(group_concat(sender || ':' || bytes), '') FROM ("
            "  SELECT sender, sum(cost) AS bytes FROM reports WHERE user IS NULL GROUP BY sender ORDER BY sender)";
        // Both texts have one form and are sorted by sender, so they also differ when an address
        // with no records left is still listed with 0 bytes.
        EXPECT_EQ(first(AnonymousBytesCounted).Text(0), first(counted).Text(0)) << what;
        EXPECT_LE(first("SELECT sum(cost) FROM reports WHERE user IS NULL").Integer(0), AnonymousReportBytes) << what;
    }
}

TEST_F(StoreTest, ASignUpIsCountedOnlyWhenItsAccountLands) {
    EXPECT_THROW(store.Transact([&] {
        AddUser(1);
        EXPECT_TRUE(store.TakeSignUp("127.0.0.9"));
        // The repeated id fails after the sign-up was taken, so user and sign-up are undone
        // together; the next transaction can take both afresh.
        AddUser(1);
    }),
                 std::runtime_error);
    store.Transact([&] {
        AddUser(1);
        EXPECT_TRUE(store.TakeSignUp("127.0.0.9"));
    });
    store.Transact([&] {
        AddUser(2);
        EXPECT_FALSE(store.TakeSignUp("127.0.0.9"));
    });
    EXPECT_EQ(Users(), 2);
}

}  // namespace
}  // namespace server
