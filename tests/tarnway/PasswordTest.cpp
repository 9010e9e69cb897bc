// Host users' password hashes: new ones carry the limits chosen for a local host
// database, and hashes made with other limits (earlier installations) still verify.
#include "HostFixture.h"

#include <sodium.h>
#include <sqlite3.h>

#include <string>

namespace {

using testhost::HostDatabaseTest;

// Reads and replaces alice's hash straight in the database file, past the host's own interface.
// Both helpers open a connection of their own and close it before they return, so none is left
// open when a test calls Connect.
class HostPassword : public HostDatabaseTest {
protected:
    std::string StoredHash() {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(m_file.str().c_str(), &db), SQLITE_OK);
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT password_hash FROM users WHERE name = 'alice'", -1, &select,
                           nullptr);
        std::string hash;
        // Without a row for alice the hash stays empty, and the prefix check in the test then
        // fails.
        if (sqlite3_step(select) == SQLITE_ROW) {
            hash = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        }
        sqlite3_finalize(select);
        sqlite3_close(db);
        return hash;
    }

    void StoreHash(const std::string& hash) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(m_file.str().c_str(), &db), SQLITE_OK);
        sqlite3_stmt* update = nullptr;
        sqlite3_prepare_v2(db, "UPDATE users SET password_hash = ?1 WHERE name = 'alice'", -1,
                           &update, nullptr);
        // SQLITE_TRANSIENT makes SQLite take its own copy of the text.
        sqlite3_bind_text(update, 1, hash.c_str(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
        sqlite3_finalize(update);
        sqlite3_close(db);
    }
};

TEST_F(HostPassword, NewHashesAreArgon2idWith19MiBAndTwoPasses) {
    const std::string hash = StoredHash();
    // rfind from position 0 can match only at the very start, so this is a prefix test. The memory
    // figure is in KiB: 19 * 1024 = 19456.
    EXPECT_EQ(hash.rfind("$argon2id$v=19$m=19456,t=2,p=1$", 0), 0u) << hash;
    EXPECT_EQ(hash.find("s3cret"), std::string::npos);
    EXPECT_NE(Connect(), nullptr);
}

TEST_F(HostPassword, HashesMadeWithEarlierLimitsStillLetTheUserIn) {
    // sodium_init gives 0 the first time and 1 when the library is already set up; only a negative
    // value is a failure.
    ASSERT_GE(sodium_init(), 0);
    char earlier[crypto_pwhash_STRBYTES];
    // The string written here carries its own limits and salt, so a check can work from the stored
    // hash whatever limits new hashes use. The length 6 is that of "s3cret" without its
    // terminating zero.
    ASSERT_EQ(crypto_pwhash_str(earlier, "s3cret", 6, crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                crypto_pwhash_MEMLIMIT_INTERACTIVE),
              0);
    StoreHash(earlier);
    EXPECT_NE(Connect(), nullptr);
}

} // namespace
