#include "server/store.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <stdexcept>

#include "apps/common/folders.h"
#include "engine/base/digest.h"
#include "server/api.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// Lets a number of threads wait for one another, for a bounded time.
class Meeting {
public:
    explicit Meeting(int expected) : expected(expected) {}

    /// False when the others did not all come within the limit.
    bool Arrive() {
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

    void AddUser(int64_t id) {
        store.database.Run("INSERT INTO users (id, name, country) VALUES (?, 'x', 'us')", {id});
    }

    TemporaryFolder folder;
    Store store{folder.Path(), Seed{}, [] { return int64_t{1'800'000'000}; }, SignUpAllowance{1, 3600}};
};

TEST_F(StoreTest, ReadersRunTogetherBesideTheWriterAndSeeOnlyWhatItCommitted) {
    Meeting writerInside(2), readersDone(3);
    bool writerMet = false;
    auto writer = std::async(std::launch::async, [&] {
        store.Transact([&] {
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

TEST(StoreSchemaTest, ADatabaseFromBeforeTokensNamedTheirDeviceOpensWithItsTokensGood) {
    TemporaryFolder folder;
    {
        Database earlier(folder.Path() / "backend.sqlite");
        earlier.RunScript(R"(
            CREATE TABLE users (
                id INTEGER PRIMARY KEY, name TEXT NOT NULL, country TEXT NOT NULL, state TEXT, push_digest TEXT UNIQUE);
            CREATE TABLE tokens (digest TEXT PRIMARY KEY, user INTEGER NOT NULL REFERENCES users);
            INSERT INTO users (id, name, country) VALUES (1001, 'x', 'us');
        )");
        earlier.Run("INSERT INTO tokens VALUES (?, 1001)", {Sha256Hex("kept")});
    }
    for (int opening = 0; opening < 2; ++opening) {
        Store store(folder.Path(), Seed{}, [] { return int64_t{1'800'000'000}; });
        std::optional<int64_t> user;
        store.Transact([&] { user = store.UserOfToken("kept"); });
        EXPECT_EQ(user, 1001) << opening;
        const Request signIn{"POST", "/api/TokenAuth/GuestAuthenticate", "", "game", R"({"uniqueId":"new"})"};
        EXPECT_EQ(Api(store, "game").Handle(signIn).status, 200) << opening;
    }
}

TEST_F(StoreTest, ASignUpIsCountedOnlyWhenItsAccountLands) {
    EXPECT_THROW(store.Transact([&] {
        AddUser(1);
        EXPECT_TRUE(store.TakeSignUp("127.0.0.9"));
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
