#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "server/turns_by_owner.h"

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

/// The backend's SQLite file, in WAL: many threads read it at once, each on a connection of its own, while one at a
/// time writes. Statements run on the connection of the calling thread's reading or writing, and outside both on the
/// writer's, one statement at a time. Every failure throws.
class Database {
    class Connection;
    /// What the calling thread is doing with a database, innermost first.
    struct Session {
        Database* database = nullptr;
        Connection* connection = nullptr;
        bool reading = false, writeNeeded = false;
        Session* outer = nullptr;
    };

    /// The one writer's turns. Those who wait for it are given it one after another by whom they write for, a player
    /// or an address, each in turn: one with many writes waiting has one turn, then waits behind every other who waits.
    /// Each one's own writes have their turns in the order that they came.
    class Turns {
    public:
        void Take(const std::string& whose);
        /// Hands it to the next in turn.
        void Give();

    private:
        struct Waiter {
            bool given = false;
            std::condition_variable ready;
        };
        std::mutex mutex;
        bool taken = false;
        TurnsByOwner<Waiter*> waiting;
    };

    /// One turn of the writer, from its taking to its end.
    class Turn {
    public:
        Turn(Turns& turns, const std::string& whose) : turns(turns) { turns.Take(whose); }
        Turn(const Turn&) = delete;
        ~Turn() { turns.Give(); }

    private:
        Turns& turns;
    };

public:
    /// Thrown by a statement that would change the file, or by `RequireWriting`, inside a `Reading`. It is no
    /// `std::exception`, so that work which catches those lets it pass.
    struct WriteNeeded {};

    /// One snapshot of the file for the calling thread, on a reader's connection; it writes nothing.
    class Reading {
    public:
        explicit Reading(Database& database);
        Reading(const Reading&) = delete;
        ~Reading();
        /// Whether something inside asked to write, even if the work caught what that threw.
        bool WriteWasNeeded() const;

    private:
        Database& database;
        std::unique_ptr<Connection> connection;
        Session session;
    };

    /// The one writer: what it changes lands whole at `Commit`, or not at all. It waits for `whose` turn.
    class Writing {
    public:
        explicit Writing(Database& database, const std::string& whose = {});
        Writing(const Writing&) = delete;
        ~Writing();
        void Commit();

    private:
        Turn turn;
        Session session;
        bool committed = false;
    };

    explicit Database(const std::filesystem::path& file);
    ~Database();

    void RunScript(Sql script);
    std::vector<Row> Run(Sql sql, std::initializer_list<Cell> parameters = {});
    std::optional<Row> First(Sql sql, std::initializer_list<Cell> parameters = {});
    /// For work that is about to change something besides the file: inside a `Reading` it throws `WriteNeeded`.
    void RequireWriting();

private:
    /// The calling thread's reading or writing of this database, if any.
    Session* Current();
    std::vector<Row> Execute(Session& session, Sql sql, std::initializer_list<Cell> parameters);
    std::unique_ptr<Connection> TakeReader();
    void ReturnReader(std::unique_ptr<Connection> connection);

    static thread_local Session* innermost;

    const std::filesystem::path file;
    std::unique_ptr<Connection> writer;
    Turns writing;

    std::mutex readersMutex;
    std::condition_variable readerReturned;
    std::vector<std::unique_ptr<Connection>> idleReaders;
};

}  // namespace server
