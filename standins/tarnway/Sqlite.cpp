// Sqlite.cpp - the RAII layer over SQLite used by every part of the host database.
#include "Sqlite.h"

#include <sqlite3.h>

#include <limits>
#include <stdexcept>
#include <utility>

namespace tarnway {

// Turns SQLite handles into objects that release themselves, and SQLite's error codes into
// std::runtime_error. Both public factories end in Open, which hands back a Database by move;
// Statement and Transaction keep only a reference to it, so it must outlive them and not be moved
// meanwhile. A caller prepares a Statement, binds its parameters, then steps and reads columns,
// while a Transaction around such work undoes it unless Commit succeeds.
Database Database::Open(const std::string& path, int flags) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and has to be
        // closed; the text is copied first because closing frees it.
        std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        throw std::runtime_error("cannot open host database '" + path + "': " + reason);
    }
    Database opened(db, path);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 5000);
    return opened;
}

Database Database::OpenExisting(const std::string& path) {
    return Open(path, SQLITE_OPEN_READWRITE);
}

Database Database::OpenOrCreate(const std::string& path) {
    return Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

Database::Database(Database&& other) noexcept
    : m_db(std::exchange(other.m_db, nullptr)), m_path(std::move(other.m_path)) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        sqlite3_close(m_db);
        m_db = std::exchange(other.m_db, nullptr);
        m_path = std::move(other.m_path);
    }
    return *this;
}

Database::~Database() {
    // sqlite3_close does nothing for the null of a moved-from object, but it refuses while a
    // statement is unfinalized, so Statements have to go first.
    sqlite3_close(m_db);
}

void Database::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string reason = message ? message : sqlite3_errmsg(m_db);
        sqlite3_free(message);
        throw std::runtime_error("host database '" + m_path + "': " + reason);
    }
}

std::int32_t Database::LastInsertId() const {
    return ToHostId(sqlite3_last_insert_rowid(m_db));
}

int Database::Changes() const {
    return sqlite3_changes(m_db);
}

void Database::Fail(std::string_view what) const {
    throw std::runtime_error("host database '" + m_path + "': " + std::string(what) + ": " +
                             sqlite3_errmsg(m_db));
}

Statement::Statement(const Database& db, const char* sql) : m_db(db) {
    if (sqlite3_prepare_v2(db.Handle(), sql, -1, &m_stmt, nullptr) != SQLITE_OK) {
        db.Fail("cannot prepare a statement");
    }
}

Statement::~Statement() {
    sqlite3_finalize(m_stmt);
}

Statement& Statement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(m_stmt, index, value) != SQLITE_OK) {
        m_db.Fail("cannot bind a value");
    }
    return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT has SQLite copy the bytes, so the caller's text may be gone before Step.
    if (sqlite3_bind_text64(m_stmt, index, text.data(), text.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8) != SQLITE_OK) {
        m_db.Fail("cannot bind a text");
    }
    return *this;
}

bool Statement::Step() {
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    m_db.Fail("statement failed");
}

void Statement::Run() {
    while (Step()) {
    }
}

std::int32_t Statement::Long(int column) const {
    return ToHostId(sqlite3_column_int64(m_stmt, column));
}

std::string Statement::Text(int column) const {
    // The text is fetched before its byte count because the fetch may convert the value and change
    // that count. NULL reads as an empty string; IsNull tells the two apart.
    const auto* text = sqlite3_column_text(m_stmt, column);
    if (!text) {
        return {};
    }
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, column)));
}

bool Statement::IsNull(int column) const {
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

Transaction::Transaction(Database& db) : m_db(db) {
    // IMMEDIATE takes the write lock here, waiting up to the 5000 ms set in Open, instead of at
    // the first write.
    m_db.Exec("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (!m_bDone) {
        // Database::Exec would throw, and a throw from this destructor would end the process, so
        // the result is ignored.
        sqlite3_exec(m_db.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Transaction::Commit() {
    m_db.Exec("COMMIT");
    m_bDone = true;
}

std::int32_t ToHostId(std::int64_t rowid) {
    // 2147483647 still passes; 2147483648 throws, where the bare cast would give a different
    // number.
    if (rowid < std::numeric_limits<std::int32_t>::min() ||
        rowid > std::numeric_limits<std::int32_t>::max()) {
        throw std::runtime_error("value " + std::to_string(rowid) +
                                 " does not fit the host's 32-bit numbers");
    }
    return static_cast<std::int32_t>(rowid);
}

} // namespace tarnway
