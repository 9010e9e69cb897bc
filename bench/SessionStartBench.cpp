// SessionStartBench.cpp - the host connection a session starts with, with the host's
// password check and the check alone (Argon2id over the same stored hash): the
// difference is what starting a session costs besides the check.
#include "host/TwConnection.h"
#include "tarnway/HostDatabase.h"

#include <benchmark/benchmark.h>
#include <sodium.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

constexpr const char* kUser = "alice";
constexpr const char* kPassword = "s3cret";

// A host database of one project and one user, removed at the end.
class BenchHost {
public:
    BenchHost() {
        const char* tmp = std::getenv("TMPDIR");
        m_path = std::string(tmp ? tmp : "/tmp") + "/session-bench-" +
                 std::to_string(std::random_device()()) + ".db";
        auto host = tarnway::HostDatabase::Create(m_path);
        host.AddProject("P1");
        host.AddUser(kUser, kPassword);
    }
    ~BenchHost() { std::remove(m_path.c_str()); }
    BenchHost(const BenchHost&) = delete;
    BenchHost& operator=(const BenchHost&) = delete;

    const std::string& Path() const { return m_path; }

    // The user's stored hash, as the host reads it to check the password.
    std::string StoredHash() const {
        sqlite3* db = nullptr;
        sqlite3_open_v2(m_path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, "SELECT password_hash FROM users", -1, &query, nullptr);
        std::string hash;
        if (sqlite3_step(query) == SQLITE_ROW) {
            hash = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        }
        sqlite3_finalize(query);
        sqlite3_close(db);
        return hash;
    }

private:
    std::string m_path;
};

void BM_SessionConnectWithPasswordCheck(benchmark::State& state) {
    BenchHost host;
    CTwConnection connection;
    for (auto _ : state) {
        if (!connection.Connect(host.Path().c_str(), "P1", kUser, kPassword, "EOVRN", "EOVRN")) {
            state.SkipWithError("connect refused");
            break;
        }
        connection.Disconnect();
    }
}
BENCHMARK(BM_SessionConnectWithPasswordCheck)->Unit(benchmark::kMillisecond);

void BM_PasswordCheckAlone(benchmark::State& state) {
    BenchHost host;
    const std::string hash = host.StoredHash();
    if (sodium_init() < 0 || hash.empty()) {
        state.SkipWithError("no hash to check");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(crypto_pwhash_str_verify(
            hash.c_str(), kPassword, std::char_traits<char>::length(kPassword)));
    }
}
BENCHMARK(BM_PasswordCheckAlone)->Unit(benchmark::kMillisecond);

} // namespace
