#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

/// One SQL parameter or column: NULL, a whole number or a text.
using Cell = std::variant<std::monostate, int64_t, std::string>;

/// One row of a query's result.
struct Row {
    std::vector<Cell> cells;

    bool IsNull(size_t column) const { return cells.at(column).index() == 0; }
    int64_t Integer(size_t column) const { return std::get<int64_t>(cells.at(column)); }
    bool Flag(size_t column) const { return Integer(column) != 0; }
    const std::string& Text(size_t column) const { return std::get<std::string>(cells.at(column)); }
};

/// A statement's text, which must be a literal so that outside input can only arrive as parameters.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
};

/// The backend's SQLite file; every failure throws.
class Database {
public:
    /// Undoes everything written during its life unless `Commit` was called.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        ~Transaction();
        void Commit();

    private:
        Database& database;
        bool committed = false;
    };

    explicit Database(const std::filesystem::path& file);

    void RunScript(Sql script);
    std::vector<Row> Run(Sql sql, std::initializer_list<Cell> parameters = {});
    std::optional<Row> First(Sql sql, std::initializer_list<Cell> parameters = {});

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace server
