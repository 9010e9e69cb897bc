// Password.cpp - password hashing with Argon2id: slow enough to make guessing
// costly, quick enough that a log-in does not dominate a short host session.
#include "Password.h"

#include <sodium.h>

#include <cstddef>
#include <mutex>
#include <stdexcept>

namespace tarnway {
namespace {

void InitSodium() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (sodium_init() < 0) {
            throw std::runtime_error("the password library cannot be initialised");
        }
    });
}

// Argon2id with 19 MiB and 2 passes, the least that public guidance (OWASP) holds
// sound; the database is a local file of one host installation, not a server
// that answers guesses from outside. Every hash carries its own limits, so hashes
// made with other limits still verify.
constexpr unsigned long long kPasswordPasses = 2;
constexpr std::size_t kPasswordMemory = std::size_t{19} * 1024 * 1024;

} // namespace

std::string HashPassword(const std::string& password) {
    InitSodium();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), kPasswordPasses,
                              kPasswordMemory, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("out of memory while hashing a password");
    }
    return hash;
}

bool VerifyPassword(const std::string& hash, const std::string& password) {
    InitSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace tarnway
