// Password.h - the host users' passwords, kept only as salted hashes.
#pragma once

#include <string>

namespace tarnway {

// A salted, self-describing hash of the password (Argon2id through libsodium).
std::string HashPassword(const std::string& password);
// TRUE when the password matches a hash made by HashPassword.
bool VerifyPassword(const std::string& hash, const std::string& password);

} // namespace tarnway
