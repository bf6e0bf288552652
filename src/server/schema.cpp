/*
 * Brings a database file, new or old, to the current tables, indexes and triggers at each start,
 * and returns the time at which the file was first prepared. One transaction spans the first
 * script, the columns added to older tables and the second script, so other connections see the
 * whole change or none of it. The order matters: tables come first, then missing columns, then the
 * indexes and totals that read those columns. Totals that can be worked out from other rows are
 * cleared and counted again, while the rows they are counted from are kept.
 */
#include "server/schema.h"

#include <string>

#include "server/database.h"

namespace server {
namespace {

/// A column that came after its table: a file written before it gains the column, and `fill` gives the rows already
/// there what they would have had.
struct LaterColumn {
    // `column` is the one whose absence shows that `add` has not run yet. Where `add` brings
    // several columns, it stands for them all.
    std::string table, column;
    Sql add;
    // Null when the rows already there may keep NULL in the new column.
    void (*fill)(Database&) = nullptr;
};

/// Gives each record its cost and what its player had sent before it.
void CountEarlierReports(Database& database) {
    // The running sum includes the row itself, so its own cost is taken off again: a player's
    // records costing 100, 150 and 50, in order of id, get 0, 100 and 250 as `sent_before`.
    // Records without a user get NULL for both sender and `sent_before`, but still get a cost. The
    // cast to BLOB makes length count bytes; on text it would count characters, too few for
    // anything beyond ASCII.
    database.Run(
        "UPDATE reports SET sender = counted.sender, cost = counted.cost, sent_before = counted.sent_before FROM ("
        "  SELECT id, CAST(user AS TEXT) AS sender, cost, "
        "    CASE WHEN user IS NOT NULL THEN sum(cost) OVER (PARTITION BY user ORDER BY id) - cost END AS sent_before "
        "  FROM (SELECT id, user, length(CAST(body AS BLOB)) + ? AS cost FROM reports)"
        ") AS counted WHERE reports.id = counted.id",
        {ReportOverheadBytes});
}

// An entry here must match the column in the CREATE TABLE below, since a new file gets it from
// there and an old one from here. An index on such a column belongs in the second script, as in an
// old file the column does not exist before this list has been gone through.
const LaterColumn LaterColumns[] = {
    // Tokens issued before a token named its device, the digest of its id, have none.
    {"tokens", "device", "ALTER TABLE tokens ADD COLUMN device TEXT"},
    // Pushes queued before they named their sender count against no one's share.
    {"pushes", "sender", "ALTER TABLE pushes ADD COLUMN sender INTEGER REFERENCES users"},
    // Records kept before they were shared out by sender: the address of an anonymous one is lost, so it counts only
    // against what all anonymous senders keep.
    {"reports", "sender",
     "ALTER TABLE reports ADD COLUMN sender TEXT; ALTER TABLE reports ADD COLUMN cost INTEGER; "
     "ALTER TABLE reports ADD COLUMN sent_before INTEGER",
     CountEarlierReports},
};

}  // namespace

// Can run any number of times on the same file: what exists is left alone, and only the counts are
// rebuilt. Between starts the triggers keep `board_sizes` right: a board's first score adds a row
// with 1 and later ones raise it, so 3 entries become 4. A board whose last score is deleted keeps
// a row with 0 until the next start, when the recount leaves it out.
int64_t PrepareSchema(Database& database, int64_t now) {
    // Times are seconds since 1970, UTC. Credentials and tokens are only ever stored as SHA-256 digests.
    database.RunScript(R"(
        BEGIN IMMEDIATE;
        CREATE TABLE IF NOT EXISTS origin (id INTEGER PRIMARY KEY, time INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS users (
            id INTEGER PRIMARY KEY, name TEXT NOT NULL, country TEXT NOT NULL, state TEXT, push_digest TEXT UNIQUE);
        CREATE TABLE IF NOT EXISTS identities (
            provider TEXT, digest TEXT, user INTEGER NOT NULL REFERENCES users,
            PRIMARY KEY (provider, digest), UNIQUE (provider, user));
        CREATE TABLE IF NOT EXISTS tokens (
            digest TEXT PRIMARY KEY, user INTEGER NOT NULL REFERENCES users, device TEXT);
        CREATE TABLE IF NOT EXISTS scores (
            board TEXT, user INTEGER REFERENCES users, alias TEXT NOT NULL, score INTEGER NOT NULL,
            country TEXT NOT NULL, wins INTEGER, xp INTEGER, kills INTEGER, stars INTEGER, PRIMARY KEY (board, user));
        -- A board's places, best first and the earlier account first among equals, with and without the country.
        CREATE INDEX IF NOT EXISTS scores_by_place ON scores (board, score DESC, user);
        CREATE INDEX IF NOT EXISTS scores_by_country_place ON scores (board, country, score DESC, user);
        -- The entries of each board, so that a place near its end can be counted from there. Counted afresh at each
        -- start, since a file last written by a build without these triggers holds no sizes or stale ones.
        CREATE TABLE IF NOT EXISTS board_sizes (board TEXT PRIMARY KEY, entries INTEGER NOT NULL);
        CREATE TRIGGER IF NOT EXISTS score_added AFTER INSERT ON scores BEGIN
            INSERT INTO board_sizes VALUES (new.board, 1) ON CONFLICT DO UPDATE SET entries = entries + 1;
        END;
        CREATE TRIGGER IF NOT EXISTS score_removed AFTER DELETE ON scores BEGIN
            UPDATE board_sizes SET entries = entries - 1 WHERE board = old.board;
        END;
        DELETE FROM board_sizes;
        INSERT INTO board_sizes SELECT board, count(*) FROM scores GROUP BY board;
        CREATE TABLE IF NOT EXISTS messages (
            user INTEGER REFERENCES users, id TEXT, type INTEGER, title TEXT, subtitle TEXT, description TEXT,
            sender TEXT, reward TEXT, time INTEGER, read INTEGER DEFAULT 0, claimed INTEGER DEFAULT 0,
            deleted INTEGER DEFAULT 0, PRIMARY KEY (user, id));
        CREATE TABLE IF NOT EXISTS tickets (
            id TEXT PRIMARY KEY, user INTEGER NOT NULL REFERENCES users, title TEXT, description TEXT,
            closed INTEGER DEFAULT 0);
        CREATE TABLE IF NOT EXISTS friend_requests (
            id TEXT PRIMARY KEY, asker INTEGER REFERENCES users, friend INTEGER REFERENCES users,
            friend_social_id TEXT, title TEXT, description TEXT, open INTEGER DEFAULT 1);
        CREATE TABLE IF NOT EXISTS pushes (
            id INTEGER PRIMARY KEY, user INTEGER REFERENCES users, data TEXT, sender INTEGER REFERENCES users);
        CREATE TABLE IF NOT EXISTS share_links (token TEXT PRIMARY KEY, user INTEGER REFERENCES users);
        CREATE TABLE IF NOT EXISTS loot_boxes (
            user INTEGER REFERENCES users, box INTEGER, opened INTEGER NOT NULL, gained INTEGER NOT NULL,
            PRIMARY KEY (user, box));
        -- A record's sender is its player's id, or for one sent without an identity the address it came from; its
        -- cost is its body's bytes and a row's; `sent_before` is what its sender had sent before it, in bytes.
        CREATE TABLE IF NOT EXISTS reports (
            id INTEGER PRIMARY KEY, user INTEGER REFERENCES users, kind TEXT, body TEXT, time INTEGER, sender TEXT,
            cost INTEGER, sent_before INTEGER);
        -- What a player adds to is kept to its newest rows, found by these.
        CREATE INDEX IF NOT EXISTS tickets_by_user ON tickets (user);
        CREATE INDEX IF NOT EXISTS friend_requests_by_asker ON friend_requests (asker);
        CREATE INDEX IF NOT EXISTS pushes_by_user ON pushes (user);
        CREATE INDEX IF NOT EXISTS share_links_by_user ON share_links (user);
    )");
    for (const LaterColumn& later : LaterColumns)
        if (!database.First("SELECT 1 FROM pragma_table_info(?) WHERE name = ?", {later.table, later.column})) {
            database.RunScript(later.add);
            // Runs only in the start that adds the column, and before the second script, which
            // sums the costs that it fills in.
            if (later.fill) later.fill(database);
        }
    // Still inside the transaction begun by the first script, which the COMMIT at its end closes.
    // The sum over no rows is NULL, which the NOT NULL column would refuse, hence the ifnull that
    // stores 0. Grouping puts all NULL senders in one row, and SQLite lets a TEXT primary key hold
    // NULL, so those older records fit in as a single sender.
    database.RunScript(R"(
        CREATE INDEX IF NOT EXISTS tokens_by_device ON tokens (user, device);
        CREATE INDEX IF NOT EXISTS pushes_by_sender ON pushes (sender);
        CREATE INDEX IF NOT EXISTS reports_by_sender ON reports (sender, sent_before);
        CREATE INDEX IF NOT EXISTS anonymous_reports ON reports (id) WHERE user IS NULL;
        -- What the records sent without an identity cost, all together and each address's, so that room is made from
        -- the address that holds the most. The store counts them as it keeps and lets go of records (an address's row
        -- goes with its last), and they are counted afresh at each start like the boards; those kept before records
        -- named their sender count as one sender's. A file last written by a build that counted the total by triggers
        -- loses them, or the total would be counted twice.
        CREATE TABLE IF NOT EXISTS anonymous_report_bytes (bytes INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS anonymous_senders (sender TEXT PRIMARY KEY, bytes INTEGER NOT NULL);
        CREATE INDEX IF NOT EXISTS anonymous_senders_by_bytes ON anonymous_senders (bytes);
        DROP TRIGGER IF EXISTS anonymous_report_added;
        DROP TRIGGER IF EXISTS anonymous_report_removed;
        DELETE FROM anonymous_report_bytes;
        INSERT INTO anonymous_report_bytes SELECT ifnull(sum(cost), 0) FROM reports WHERE user IS NULL;
        DELETE FROM anonymous_senders;
        INSERT INTO anonymous_senders SELECT sender, sum(cost) FROM reports WHERE user IS NULL GROUP BY sender;
        COMMIT;
    )");
    // The fixed id 1 lets only the first start store its time; later ones meet the existing row
    // and are ignored. A file first prepared at 1000 and opened again at 5000 still returns 1000.
    database.Run("INSERT OR IGNORE INTO origin VALUES (1, ?)", {now});
    // The insert above leaves a row there in either case, so the result has a value.
    return database.First("SELECT time FROM origin").value().Integer(0);
}

}  // namespace server
