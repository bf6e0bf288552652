#include "server/database.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace server {
namespace {

// A game and a standalone backend may be given the same folder.
constexpr int BusyMilliseconds = 2000;
// Reads are bound by the processor, so more connections than it has threads would only wait their turn inside.
constexpr int FewestReaders = 2, MostReaders = 32;

void Check(sqlite3* connection, int result) {
    if (result != SQLITE_OK) throw std::runtime_error(std::string("backend database: ") + sqlite3_errmsg(connection));
}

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

void Exec(sqlite3* connection, const char* script) {
    Check(connection, sqlite3_exec(connection, script, nullptr, nullptr, nullptr));
}

}  // namespace

thread_local Database::Session* Database::innermost = nullptr;

Database::Reading::Reading(Database& database) : database(database), connection(database.TakeReader()) {
    try {
        Exec(connection.get(), "BEGIN");
    } catch (...) {
        database.ReturnReader(std::move(connection));
        throw;
    }
    session = {&database, connection.get(), true, false, innermost};
    innermost = &session;
}

Database::Reading::~Reading() {
    innermost = session.outer;
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    database.ReturnReader(std::move(connection));
}

bool Database::Reading::WriteWasNeeded() const { return session.writeNeeded; }

Database::Writing::Writing(Database& database) : lock(database.writing) {
    Exec(database.writer.get(), "BEGIN IMMEDIATE");
    session = {&database, database.writer.get(), false, false, innermost};
    innermost = &session;
}

Database::Writing::~Writing() {
    innermost = session.outer;
    if (!committed) sqlite3_exec(session.connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Writing::Commit() {
    Exec(session.connection, "COMMIT");
    committed = true;
}

Database::Database(const std::filesystem::path& file)
    : file(file),
      writer(Open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)),
      mostReaders(std::clamp(static_cast<int>(std::thread::hardware_concurrency()), FewestReaders, MostReaders)) {
    Exec(writer.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
}

Database::~Database() = default;

Database::Connection Database::Open(int flags) const {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    Connection connection(opened, sqlite3_close);
    Check(connection.get(), result);
    sqlite3_busy_timeout(connection.get(), BusyMilliseconds);
    return connection;
}

Database::Connection Database::TakeReader() {
    std::unique_lock lock(readersMutex);
    readerReturned.wait(lock, [this] { return !idleReaders.empty() || openReaders < mostReaders; });
    if (!idleReaders.empty()) {
        Connection connection = std::move(idleReaders.back());
        idleReaders.pop_back();
        return connection;
    }
    ++openReaders;
    lock.unlock();
    try {
        Connection connection = Open(SQLITE_OPEN_READWRITE);
        // What slips past the check of each statement still cannot write.
        Exec(connection.get(), "PRAGMA query_only = ON");
        return connection;
    } catch (...) {
        lock.lock();
        --openReaders;
        readerReturned.notify_one();
        throw;
    }
}

void Database::ReturnReader(Connection connection) {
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
        return Exec(session->connection, script.text);
    }
    const std::lock_guard lock(writing);
    Exec(writer.get(), script.text);
}

std::vector<Row> Database::Run(Sql sql, std::initializer_list<Cell> parameters) {
    if (Session* session = Current()) return Execute(*session, sql, parameters);
    const std::lock_guard lock(writing);
    Session alone{this, writer.get()};
    return Execute(alone, sql, parameters);
}

std::vector<Row> Database::Execute(Session& session, Sql sql, std::initializer_list<Cell> parameters) {
    sqlite3* connection = session.connection;
    sqlite3_stmt* statement = nullptr;
    Check(connection, sqlite3_prepare_v2(connection, sql.text, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    if (session.reading && !sqlite3_stmt_readonly(statement)) {
        session.writeNeeded = true;
        throw WriteNeeded{};
    }

    int index = 0;
    for (const Cell& parameter : parameters) Check(connection, Bind(statement, ++index, parameter));

    std::vector<Row> rows;
    int step = SQLITE_OK;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.cells.push_back(ReadCell(statement, column));
    }
    if (step != SQLITE_DONE) Check(connection, step);
    return rows;
}

std::optional<Row> Database::First(Sql sql, std::initializer_list<Cell> parameters) {
    std::vector<Row> rows = Run(sql, parameters);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

}  // namespace server
