#pragma once
// Password hashing and session tokens (libsodium): Argon2id password hashes verified in constant
// time, tokens of 32 random bytes stored only as their hash.
#include <cstddef>
#include <string>
#include <string_view>

namespace zs::crypto {

/// Argon2id work factors. Never below libsodium's interactive limits (2 passes, 64 MiB).
struct PasswordCost {
    unsigned long long opsLimit = 0;
    std::size_t memLimit = 0;
    static PasswordCost Interactive();
    /// `this`, raised to the interactive limits where it is below them.
    PasswordCost AtLeastInteractive() const;
};

/// Initialises libsodium (once, from any thread). Throws std::runtime_error when it cannot.
void EnsureReady();

/// The encoded Argon2id hash of `password` (with its salt and parameters). Throws
/// std::runtime_error when the memory for it cannot be had.
std::string HashPassword(std::string_view password, PasswordCost cost);
/// Whether `password` matches `encoded`; the comparison takes the same time for every password.
bool VerifyPassword(const std::string& encoded, std::string_view password);
/// Whether `encoded` was made with other parameters than `cost` and should be hashed anew.
bool NeedsRehash(const std::string& encoded, PasswordCost cost);

/// A new session token: 32 random bytes as 64 lowercase hex digits, and the hash that is stored.
struct Token {
    std::string token;
    std::string hash;
};
Token NewToken();
/// The stored form of a token: BLAKE2b-256 as 64 hex digits.
std::string HashToken(std::string_view token);
/// True for 64 lowercase hex digits, the only form NewToken makes.
bool IsTokenForm(std::string_view token);

/// Overwrites the bytes of `s` in a way the compiler keeps, then empties it.
void Wipe(std::string& s);

}  // namespace zs::crypto
