// Sqlite.h - a thin RAII layer over SQLite for the host database: one open
// database, prepared statements with bound parameters, and transactions.
//
// Every statement text is a constant of this library; whatever a caller passes
// travels only as a bound parameter, so no input can change what a statement does.
// Failures throw std::runtime_error with SQLite's own explanation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace tarnway {

class Database {
public:
    // Opens a database file that must exist already; `create` makes a new one.
    static Database OpenExisting(const std::string& path);
    static Database OpenOrCreate(const std::string& path);

    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    sqlite3* Handle() const { return m_db; }
    const std::string& Path() const { return m_path; }
    // Runs constant statements without parameters (schema creation).
    void Exec(const char* sql);
    // The rowid of the last insert, checked to fit the host's 32-bit ids.
    std::int32_t LastInsertId() const;
    int Changes() const;
    [[noreturn]] void Fail(std::string_view what) const;

private:
    Database(sqlite3* db, std::string path) : m_db(db), m_path(std::move(path)) {}
    static Database Open(const std::string& path, int flags);

    sqlite3* m_db = nullptr;
    std::string m_path;
};

class Statement {
public:
    Statement(const Database& db, const char* sql);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    // Parameters count from 1, as in SQLite.
    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, std::string_view text);
    // Steps once; TRUE while a row is available.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();
    std::int32_t Long(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;

private:
    const Database& m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

// A write transaction: rolled back unless committed.
class Transaction {
public:
    explicit Transaction(Database& db);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();
    void Commit();

private:
    Database& m_db;
    bool m_bDone = false;
};

// A 64-bit row id as the host's 32-bit id; larger ids are refused.
std::int32_t ToHostId(std::int64_t rowid);

} // namespace tarnway
