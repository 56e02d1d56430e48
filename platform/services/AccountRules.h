#pragma once
// The rules of the account service, the same in the embedded store and in zstreet-cloud: what a
// user name, a password and a cloud key may be, and how large a player's data may grow.
#include <cstddef>
#include <string>
#include <string_view>

namespace zs::cloud {

inline constexpr std::size_t kMinUserNameLength = 3;
inline constexpr std::size_t kMaxUserNameLength = 64;
inline constexpr std::size_t kMinPasswordBytes = 8;
inline constexpr std::size_t kMaxPasswordBytes = 1024;
inline constexpr std::size_t kMaxKeyLength = 64;
/// A player's data (every key and value, in bytes) may hold at most this much.
inline constexpr std::size_t kDefaultMaxRecordBytes = 64 * 1024;
/// A player's data may hold at most this many keys.
inline constexpr std::size_t kMaxItems = 100;
/// Sessions end this long after sign-in.
inline constexpr long long kDefaultTokenLifetimeSeconds = 30LL * 24 * 60 * 60;

/// "" for a valid user name, else the rule it breaks. User names are 3 to 64 characters:
/// ASCII letters, digits and . _ - @ +, starting with a letter or a digit.
std::string CheckUserName(std::string_view name);
/// "" for a valid password (8 to 1024 bytes), else the rule it breaks.
std::string CheckPassword(std::string_view password);
/// "" for a valid cloud key (1 to 64 of letters, digits, . _ -), else the rule it breaks.
std::string CheckCloudKey(std::string_view key);
/// "" for a value that can be stored everywhere (UTF-8 text without NUL characters), else why not.
std::string CheckCloudValue(std::string_view value);
/// User names are unique regardless of case: the form they are compared in.
std::string NameKey(std::string_view name);

}  // namespace zs::cloud
