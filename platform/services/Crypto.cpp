/*
 * Wraps libsodium for two jobs: hashing passwords with a cost that has a floor, and making session
 * tokens with the digest to store for them. Functions that use the library's state call
 * EnsureReady first, so callers need no set-up step.
 */
#include "platform/services/Crypto.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>

namespace zs::crypto {

namespace {

std::string Hex(const unsigned char* bytes, std::size_t n) {
    // sodium_bin2hex also writes a terminating NUL: 32 bytes need 65 characters, and pop_back
    // leaves the 64 digits.
    std::string out(n * 2 + 1, '\0');
    sodium_bin2hex(out.data(), out.size(), bytes, n);
    out.pop_back();
    return out;
}

}  // namespace

PasswordCost PasswordCost::Interactive() {
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordCost PasswordCost::AtLeastInteractive() const {
    const PasswordCost floor = Interactive();
    return {std::max(opsLimit, floor.opsLimit), std::max(memLimit, floor.memLimit)};
}

void EnsureReady() {
    // sodium_init returns 1 when it has already run, so only a negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("the cryptography library could not be initialised");
}

std::string HashPassword(std::string_view password, PasswordCost cost) {
    EnsureReady();
    cost = cost.AtLeastInteractive();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, password.data(), password.size(), cost.opsLimit, cost.memLimit,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("not enough memory to hash a password");
    return out;
}

bool VerifyPassword(const std::string& encoded, std::string_view password) {
    EnsureReady();
    return crypto_pwhash_str_verify(encoded.c_str(), password.data(), password.size()) == 0;
}

bool NeedsRehash(const std::string& encoded, PasswordCost cost) {
    EnsureReady();
    // The same floor as in HashPassword; otherwise a hash made at a raised cost would be reported
    // as outdated each time.
    cost = cost.AtLeastInteractive();
    return crypto_pwhash_str_needs_rehash(encoded.c_str(), cost.opsLimit, cost.memLimit) != 0;
}

Token NewToken() {
    EnsureReady();
    unsigned char raw[32];
    randombytes_buf(raw, sizeof raw);
    Token t;
    t.token = Hex(raw, sizeof raw);
    sodium_memzero(raw, sizeof raw);
    // Hashes the hex text, not the raw bytes, so HashToken gives the same digest for the token a
    // client presents.
    t.hash = HashToken(t.token);
    return t;
}

std::string HashToken(std::string_view token) {
    EnsureReady();
    unsigned char digest[32];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(token.data()),
                       token.size(), nullptr, 0);
    return Hex(digest, sizeof digest);
}

bool IsTokenForm(std::string_view token) {
    return token.size() == 64 && std::all_of(token.begin(), token.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

void Wipe(std::string& s) {
    if (!s.empty()) sodium_memzero(s.data(), s.size());
    s.clear();
}

}  // namespace zs::crypto
