#include "server/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace server {
namespace {

// A game and a standalone backend may be given the same folder.
constexpr int BusyMilliseconds = 2000;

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

}  // namespace

Database::Transaction::Transaction(Database& database) : database(database) { database.RunScript("BEGIN IMMEDIATE"); }

Database::Transaction::~Transaction() {
    if (!committed) sqlite3_exec(database.connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
    database.RunScript("COMMIT");
    committed = true;
}

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    connection.reset(opened);
    Check(result);
    sqlite3_busy_timeout(connection.get(), BusyMilliseconds);
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
}

void Database::RunScript(Sql script) { Check(sqlite3_exec(connection.get(), script.text, nullptr, nullptr, nullptr)); }

std::vector<Row> Database::Run(Sql sql, std::initializer_list<Cell> parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql.text, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const Cell& parameter : parameters) Check(Bind(statement, ++index, parameter));

    std::vector<Row> rows;
    int step = SQLITE_OK;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.cells.push_back(ReadCell(statement, column));
    }
    if (step != SQLITE_DONE) Check(step);
    return rows;
}

std::optional<Row> Database::First(Sql sql, std::initializer_list<Cell> parameters) {
    std::vector<Row> rows = Run(sql, parameters);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

void Database::Check(int result) const {
    if (result != SQLITE_OK)
        throw std::runtime_error(std::string("backend database: ") + sqlite3_errmsg(connection.get()));
}

}  // namespace server
