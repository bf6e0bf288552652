#include "server/database.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <unordered_map>

namespace server {
namespace {

// A game and a standalone backend may be given the same folder.
constexpr int BusyMilliseconds = 2000;
// Reads are bound by the processor, so more connections than it has threads would only wait their turn inside.
constexpr int FewestReaders = 2, MostReaders = 32;

int Bind(sqlite3_stmt* statement, int index, const Cell& cell) {
    if (const auto* number = std::get_if<int64_t>(&cell)) return sqlite3_bind_int64(statement, index, *number);
    if (const auto* text = std::get_if<std::string>(&cell))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    return sqlite3_bind_null(statement, index);
}

Cell ReadCell(sqlite3_stmt* statement, int column) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL) return {};
    if (type == SQLITE_INTEGER) return static_cast<int64_t>(sqlite3_column_int64(statement, column));
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

/// Leaves a kept statement ready for its next use, and its parameters unbound, however its use ended.
struct Rewind {
    sqlite3_stmt* statement;
    ~Rewind() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

}  // namespace

/// One connection to the file, which keeps the statements that it has prepared: parsing one costs as much as running
/// it. Every statement is a literal, so they are few and known by their address.
class Database::Connection {
public:
    Connection(const std::filesystem::path& file, int flags) {
        const int result = sqlite3_open_v2(file.c_str(), &handle, flags | SQLITE_OPEN_NOMUTEX, nullptr);
        if (result != SQLITE_OK) {
            const std::string message = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(result);
            sqlite3_close(handle);
            throw std::runtime_error("backend database: " + message);
        }
        sqlite3_busy_timeout(handle, BusyMilliseconds);
    }
    Connection(const Connection&) = delete;
    ~Connection() {
        for (const auto& [text, statement] : kept) sqlite3_finalize(statement);
        sqlite3_close(handle);
    }

    void Check(int result) const {
        if (result != SQLITE_OK) throw std::runtime_error(std::string("backend database: ") + sqlite3_errmsg(handle));
    }

    void Exec(const char* script) { Check(sqlite3_exec(handle, script, nullptr, nullptr, nullptr)); }
    /// For the end of a transaction that failed, where a second failure would hide the first.
    void ExecQuietly(const char* script) { sqlite3_exec(handle, script, nullptr, nullptr, nullptr); }

    sqlite3_stmt* Prepared(Sql sql) {
        sqlite3_stmt*& statement = kept[sql.text];
        if (!statement) Check(sqlite3_prepare_v3(handle, sql.text, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
        return statement;
    }

private:
    sqlite3* handle = nullptr;
    std::unordered_map<const char*, sqlite3_stmt*> kept;
};

thread_local Database::Session* Database::innermost = nullptr;

Database::Reading::Reading(Database& database) : database(database), connection(database.TakeReader()) {
    try {
        connection->Exec("BEGIN");
    } catch (...) {
        database.ReturnReader(std::move(connection));
        throw;
    }
    session = {&database, connection.get(), true, false, innermost};
    innermost = &session;
}

Database::Reading::~Reading() {
    innermost = session.outer;
    connection->ExecQuietly("ROLLBACK");
    database.ReturnReader(std::move(connection));
}

bool Database::Reading::WriteWasNeeded() const { return session.writeNeeded; }

void Database::Turns::Take(const std::string& whose) {
    std::unique_lock lock(mutex);
    if (!std::exchange(taken, true)) return;
    Waiter waiter;
    waiting.Push(whose, &waiter);
    waiter.ready.wait(lock, [&waiter] { return waiter.given; });
}

void Database::Turns::Give() {
    const std::lock_guard lock(mutex);
    if (waiting.Empty()) {
        taken = false;
        return;
    }
    Waiter* waiter = waiting.Pop();
    waiter->given = true;
    waiter->ready.notify_one();
}

Database::Writing::Writing(Database& database, const std::string& whose) : turn(database.writing, whose) {
    database.writer->Exec("BEGIN IMMEDIATE");
    session = {&database, database.writer.get(), false, false, innermost};
    innermost = &session;
}

Database::Writing::~Writing() {
    innermost = session.outer;
    if (!committed) session.connection->ExecQuietly("ROLLBACK");
}

void Database::Writing::Commit() {
    session.connection->Exec("COMMIT");
    committed = true;
}

Database::Database(const std::filesystem::path& file)
    : file(file), writer(std::make_unique<Connection>(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) {
    writer->Exec(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON; "
        "PRAGMA temp_store = MEMORY");
    // Every reader opens here, with its files, so that a listener whose connections have taken every descriptor
    // that the system allows still reads: a reader opened on demand would find none left.
    const int readers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), FewestReaders, MostReaders);
    for (int reader = 0; reader < readers; ++reader) {
        auto& connection = idleReaders.emplace_back(std::make_unique<Connection>(file, SQLITE_OPEN_READWRITE));
        // What slips past the check of each statement still cannot write. The read opens the WAL file too.
        connection->Exec(
            "PRAGMA query_only = ON; PRAGMA temp_store = MEMORY; BEGIN; SELECT count(*) FROM sqlite_schema; "
            "ROLLBACK");
    }
}

Database::~Database() = default;

std::unique_ptr<Database::Connection> Database::TakeReader() {
    std::unique_lock lock(readersMutex);
    readerReturned.wait(lock, [this] { return !idleReaders.empty(); });
    std::unique_ptr<Connection> connection = std::move(idleReaders.back());
    idleReaders.pop_back();
    return connection;
}

void Database::ReturnReader(std::unique_ptr<Connection> connection) {
    const std::lock_guard lock(readersMutex);
    idleReaders.push_back(std::move(connection));
    readerReturned.notify_one();
}

Database::Session* Database::Current() {
    for (Session* session = innermost; session; session = session->outer)
        if (session->database == this) return session;
    return nullptr;
}

void Database::RequireWriting() {
    if (Session* session = Current(); session && session->reading) {
        session->writeNeeded = true;
        throw WriteNeeded{};
    }
}

void Database::RunScript(Sql script) {
    if (Session* session = Current()) {
        RequireWriting();
        return session->connection->Exec(script.text);
    }
    const Turn turn(writing, {});
    writer->Exec(script.text);
}

std::vector<Row> Database::Run(Sql sql, std::initializer_list<Cell> parameters) {
    if (Session* session = Current()) return Execute(*session, sql, parameters);
    const Turn turn(writing, {});
    Session alone{this, writer.get()};
    return Execute(alone, sql, parameters);
}

std::vector<Row> Database::Execute(Session& session, Sql sql, std::initializer_list<Cell> parameters) {
    Connection& connection = *session.connection;
    sqlite3_stmt* statement = connection.Prepared(sql);
    if (session.reading && !sqlite3_stmt_readonly(statement)) {
        session.writeNeeded = true;
        throw WriteNeeded{};
    }
    const Rewind rewind{statement};

    int index = 0;
    for (const Cell& parameter : parameters) connection.Check(Bind(statement, ++index, parameter));

    std::vector<Row> rows;
    int step = SQLITE_OK;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.cells.push_back(ReadCell(statement, column));
    }
    if (step != SQLITE_DONE) connection.Check(step);
    return rows;
}

std::optional<Row> Database::First(Sql sql, std::initializer_list<Cell> parameters) {
    std::vector<Row> rows = Run(sql, parameters);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

}  // namespace server
