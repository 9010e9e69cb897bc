// Connecting: the connect string names the host database; the project and the
// user's password are checked; every refusal is FALSE with a reason and no crash.
#include "HostFixture.h"
#include "support/TextFiles.h"
#include "tarnway/HostConnect.h"

#include <sqlite3.h>

#include <fstream>

namespace {

using testhost::ConnectRequest;
using testhost::HostDatabaseTest;
using testhost::TempPath;

// Drives TwConnect and TwDisconnect against the host database that the base fixture creates afresh
// for each test. Tests that should connect keep their handle in m_handle, which the base class's
// destructor disconnects. Most tests of a refusal build a request and hand it to ExpectRefused,
// which makes the attempt, reads the reason from tarnway::LastConnectError() straight afterwards
// and frees the request, so the caller must not use it again.
class HostConnect : public HostDatabaseTest {
protected:
    // Connects with the given request; expects a refusal whose reason contains
    // `reason` and never the password.
    void ExpectRefused(TwParamList request, const std::string& reason, const char* password) {
        // The handle starts as a non-null value, the test's own address, so that the null check
        // below proves that a refused connect clears it. From nullptr that check would pass even
        // if TwConnect left the handle untouched.
        TwHandle handle = reinterpret_cast<TwHandle>(this);
        EXPECT_FALSE(TwConnect(request, &handle));
        EXPECT_EQ(handle, nullptr);
        const std::string said = tarnway::LastConnectError();
        EXPECT_NE(said.find(reason), std::string::npos) << said;
        // The password must not be empty here: find("") gives 0 for every text, so this check
        // would fail whatever the reason says.
        EXPECT_EQ(said.find(password), std::string::npos) << said;
        TwFreeParamList(request);
    }
};

TEST_F(HostConnect, RightPasswordConnectsAndDisconnectClearsTheHandle) {
    TwHandle handle = Connect();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(tarnway::LastConnectError(), "");
    // Takes m_handle itself rather than the local copy, so that the fixture's destructor finds it
    // cleared and does not disconnect the same handle again.
    TwDisconnect(&m_handle);
    EXPECT_EQ(m_handle, nullptr);
    // Disconnecting a null handle must do no harm: the fixture's destructor does just that after
    // each test that never connected.
    TwDisconnect(&m_handle);
    TwDisconnect(nullptr);
}

TEST_F(HostConnect, ExtraEntriesAreAccepted) {
    TwParamList request = ConnectRequest(m_file.str(), "P1", "alice", "s3cret");
    // PROJECTPATH is not one of the six entries that EachEntryIsRequired goes through.
    TwAddStringParam(request, "PROJECTPATH", "c:\\projects\\P1");
    EXPECT_TRUE(TwConnect(request, &m_handle));
    TwFreeParamList(request);
}

TEST_F(HostConnect, WrongCredentialsAreRefused) {
    struct Row {
        const char* project;
        const char* user;
        const char* password;
        const char* reason;
    };
    // An unknown user and a wrong password share one reason, so the text does not tell which of
    // the two was wrong. The last row has alice's right password, which leaves the project as the
    // only cause.
    const Row rows[] = {
        {"P1", "alice", "wrong-pw", "is not known or the password is wrong"},
        {"P1", "bob", "s3cret", "is not known or the password is wrong"},
        {"P1", "alice", "", "is not known or the password is wrong"},
        {"P2", "alice", "s3cret", "has no project 'P2'"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.project) + "/" + row.user);
        // For the row without a password the search is for "\x01", a character no reason should
        // hold, since an empty text would be found in any reason.
        ExpectRefused(ConnectRequest(m_file.str(), row.project, row.user, row.password), row.reason,
                      row.password[0] ? row.password : "\x01");
    }
}

TEST_F(HostConnect, EachEntryIsRequired) {
    const char* names[] = {"CONNECTSTRING", "PROJECTNAME",  "USERNAME",
                           "PASSWORD",      "ASPSYSABBREV", "ASPSYSNAME"};
    // Six rounds, each with a request that lacks exactly one entry; the reason must name that
    // entry in quotes.
    for (const char* left : names) {
        TwParamList request = TwCreateParamList();
        for (const char* name : names) {
            // Compares pointers, not texts, which is enough because both loops walk the same
            // array.
            if (name != left) {
                TwAddStringParam(request, name,
                                 std::string(name) == "CONNECTSTRING" ? m_file.str().c_str()
                                 : std::string(name) == "PASSWORD"    ? "s3cret"
                                 : std::string(name) == "USERNAME"    ? "alice"
                                                                      : "P1");
            }
        }
        ExpectRefused(request, std::string("has no \"") + left + "\"", "s3cret");
    }
    // A null request and a null place for the handle are refused too. ExpectRefused cannot test
    // these, as it always passes a handle of its own.
    TwHandle handle = nullptr;
    EXPECT_FALSE(TwConnect(nullptr, &handle));
    TwParamList request = ConnectRequest(m_file.str(), "P1", "alice", "s3cret");
    EXPECT_FALSE(TwConnect(request, nullptr));
    TwFreeParamList(request);
}

// sqlite3_open creates a missing file and opens an existing one, so this serves both to make a
// foreign database and to alter a host database. A failed ASSERT leaves only this helper; the
// calling test goes on.
void MakeSqlite(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

TEST_F(HostConnect, FilesThatAreNotOurHostDatabaseAreRefused) {
    TempPath missing(".db");
    ExpectRefused(ConnectRequest(missing.str(), "P1", "alice", "s3cret"),
                  "cannot open host database '" + missing.str() + "'", "s3cret");

    TempPath text(".db");
    // Longer than SQLite's 100-byte header but without its opening signature, so SQLite cannot
    // take it for a database.
    WriteText(text.str(), std::string(2000, 'x'));
    ExpectRefused(ConnectRequest(text.str(), "P1", "alice", "s3cret"), "is not a host database",
                  "s3cret");

    // SQLite treats a file of no bytes as a valid database without tables, hence the reason is the
    // missing schema and not the file's format.
    TempPath empty(".db");
    WriteText(empty.str(), "");
    ExpectRefused(ConnectRequest(empty.str(), "P1", "alice", "s3cret"), "holds no host schema",
                  "s3cret");

    TempPath foreign(".db");
    MakeSqlite(foreign.str(), "CREATE TABLE projects (name TEXT)");
    ExpectRefused(ConnectRequest(foreign.str(), "P1", "alice", "s3cret"), "holds no host schema",
                  "s3cret");

    // A real host database with nothing but its user_version changed, so the version alone must
    // cause the refusal.
    TempPath newer(".db");
    tarnway::HostDatabase::Create(newer.str());
    MakeSqlite(newer.str(), "PRAGMA user_version = 7");
    ExpectRefused(ConnectRequest(newer.str(), "P1", "alice", "s3cret"), "has schema version 7",
                  "s3cret");

    // An entry that is present but empty has a reason of its own, unlike the missing entry in
    // EachEntryIsRequired.
    ExpectRefused(ConnectRequest("", "P1", "alice", "s3cret"), "names no host database", "s3cret");
}

TEST_F(HostConnect, ConnectNeverCreatesADatabase) {
    // TempPath makes the folder but not the file. SQLite by default creates a file it is asked to
    // open, which the last check would notice.
    TempPath missing(".db");
    TwParamList request = ConnectRequest(missing.str(), "P1", "alice", "s3cret");
    TwHandle handle = nullptr;
    EXPECT_FALSE(TwConnect(request, &handle));
    TwFreeParamList(request);
    EXPECT_FALSE(std::ifstream(missing.str()).good());
}

TEST_F(HostConnect, PasswordIsStoredOnlyAsASaltedHash) {
    // Gives bob the same password as alice, so that the two hashes can differ only through their
    // salts.
    m_host.AddUser("bob", "s3cret");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(m_file.str().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(db, "SELECT password_hash FROM users ORDER BY id", -1, &query, nullptr),
        SQLITE_OK);
    std::vector<std::string> hashes;
    while (sqlite3_step(query) == SQLITE_ROW) {
        // The text SQLite returns lasts only until the next step, so it is copied into the vector
        // at once.
        hashes.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
    }
    // The statement goes before the connection: sqlite3_close refuses to close while one is still
    // open.
    sqlite3_finalize(query);
    sqlite3_close(db);
    ASSERT_EQ(hashes.size(), 2u);
    for (const auto& hash : hashes) {
        SCOPED_TRACE(hash);
        // rfind from position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(hash.rfind("$argon2id$", 0), 0u);
        EXPECT_EQ(hash.find("s3cret"), std::string::npos);
    }
    EXPECT_NE(hashes[0], hashes[1]) << "each hash has its own salt";
}

} // namespace
