#pragma once
// The account service itself, over an AccountStore: the rules for names and passwords, Argon2id
// hashing, session tokens stored as hashes and expiring, sign-in rate limits, and the size limits
// of a player's data. The embedded backend calls it in-process; zstreet-cloud puts HTTP in front
// of it. Thread-safe.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <semaphore>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/services/AccountRules.h"
#include "platform/services/AccountStore.h"
#include "platform/services/Crypto.h"
#include "platform/services/RateLimiter.h"
#include "platform/services/ServiceTypes.h"

namespace zs::cloud {

/// What went wrong, in words both sides of the HTTP API share (see CloudApi.h).
enum class CloudCode {
    Ok,
    InvalidRequest,   ///< malformed body, wrong types, unknown members, bad keys
    InvalidUserName,  ///< breaks the user name rules
    InvalidPassword,  ///< breaks the password rules
    NameTaken,
    BadCredentials,  ///< wrong user name or password
    Unauthorized,    ///< no session, or it expired or was ended
    TooLarge,        ///< the player's data would exceed its limits
    RateLimited,     ///< too many attempts; retryAfterSeconds says when to try again
    Unavailable,     ///< the store failed
};

template <class T = std::monostate>
struct CloudOutcome {
    CloudCode code = CloudCode::Ok;
    std::string message;  ///< for a person; never holds a password, token or stored value
    int64_t retryAfterSeconds = 0;
    T value{};

    bool ok() const { return code == CloudCode::Ok; }
    static CloudOutcome Fail(CloudCode c, std::string m, int64_t retry = 0) {
        return CloudOutcome{c, std::move(m), retry, T{}};
    }
};

/// A new session, as sign-up and sign-in give it.
struct SessionGrant {
    std::string userName;
    std::string token;  ///< secret; shown once, to its owner
    int64_t expiresAt = 0;
};

struct CloudLimits {
    int64_t tokenLifetimeSeconds = kDefaultTokenLifetimeSeconds;
    std::size_t maxRecordBytes = kDefaultMaxRecordBytes;
    std::size_t maxItems = kMaxItems;
    crypto::PasswordCost passwordCost = crypto::PasswordCost::Interactive();
    /// Password hashes computed at once (each takes the cost's memory); 0: the processor count, at
    /// most 4 (hashing is bound by memory bandwidth).
    int hashConcurrency = 0;
    /// Sign-in attempts that did not succeed, per account and per client address, and sign-ups
    /// per client address, in any `rateWindowSeconds`; 0 switches a limit off.
    int signInPerAccount = 10;
    int signInPerAddress = 100;
    int signUpPerAddress = 20;
    int64_t rateWindowSeconds = 15 * 60;
};

class CloudAccounts {
  public:
    using Clock = std::function<int64_t()>;
    /// Seconds since 1970 by the system clock.
    static int64_t SystemSeconds();

    CloudAccounts(AccountStore& store, CloudLimits limits, Clock clock = SystemSeconds);

    /// `clientAddress` feeds the per-address limits; empty skips them (the embedded store).
    CloudOutcome<SessionGrant> SignUp(std::string_view userName, std::string_view password,
                                      const std::string& clientAddress = {});
    CloudOutcome<SessionGrant> SignIn(std::string_view userName, std::string_view password,
                                      const std::string& clientAddress = {});
    CloudOutcome<> SignOut(std::string_view token);
    CloudOutcome<> DeleteAccount(std::string_view token);
    /// Validates every key and the sizes before anything is written.
    CloudOutcome<> Save(std::string_view token, const CloudData& items);
    /// The player's items for `keys`; all of them when `keys` is empty.
    CloudOutcome<CloudData> Load(std::string_view token, const std::set<std::string>& keys);

    const CloudLimits& limits() const { return limits_; }
    AccountStore& store() { return store_; }

  private:
    /// The account of a live session, or Unauthorized.
    CloudOutcome<int64_t> Resolve(std::string_view token);
    CloudOutcome<SessionGrant> Grant(int64_t accountId, std::string userName);
    std::string Hash(std::string_view password);
    bool Verify(const std::string& encoded, std::string_view password);
    const std::string& DummyHash();
    template <class T>
    CloudOutcome<T> Guard(const std::function<CloudOutcome<T>()>& body);

    AccountStore& store_;
    const CloudLimits limits_;
    const Clock clock_;
    std::counting_semaphore<> hashing_;
    RateLimiter signInByAccount_, signInByAddress_, signUpByAddress_;
    std::once_flag dummyOnce_;
    std::string dummyHash_;
};

/// The error a service caller sees for a failed outcome.
ServiceError ToServiceError(CloudCode code, std::string message);

}  // namespace zs::cloud
