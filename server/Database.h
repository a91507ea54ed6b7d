#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Server {

// Raised for any SQLite failure; the gateway turns it into an error reply and rolls the call back.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Database;

// One prepared statement. Values only ever reach SQL through Bind, never through the statement text.
class Statement {
public:
    Statement(Database& db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, int64_t value);
    Statement& Bind(int index, std::string_view text);
    Statement& BindNull(int index);
    // True while a row is ready; false once the statement is done.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();
    int64_t Int(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;

private:
    Database& m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

// The one database file of the backend. Not thread-safe: the caller serialises access.
class Database {
public:
    // ":memory:" gives a private in-memory database (tests).
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void Exec(std::string_view sql);
    int64_t LastInsertId() const;
    sqlite3* Handle() const { return m_db; }
    [[noreturn]] void Fail(std::string_view what) const;

private:
    sqlite3* m_db = nullptr;
};

// Commits on Commit(); rolls back when left without it, so a call that throws changes nothing.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    void Commit();

private:
    Database& m_db;
    bool m_done = false;
};

} // namespace Server
