/*
 * Carries out the account operations over an AccountStore and reports each result as a
 * CloudOutcome. The public operations run inside Guard, so a failing store becomes an Unavailable
 * outcome instead of an exception. Sign-up and sign-in check the rules, then the rate limits, then
 * do the costly hashing, and end in Grant, which opens the session. The operations that take a
 * token go from its hash to a session in the store, mostly through Resolve. Shared between threads
 * are the rate limiters, the hashing semaphore and the dummy hash, which is built once.
 */
#include "platform/services/CloudAccounts.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace zs::cloud {

namespace {

// One text for an unknown name and for a wrong password, so that the answer does not tell which of
// the two it was.
constexpr const char* kBadCredentials = "wrong user name or password";
constexpr const char* kNoSession = "the session has expired or was ended: sign in again";

int HashSlots(int configured) {
    if (configured > 0) return configured;
    // Argon2id is bound by memory bandwidth: past a few at once, more only wait longer each.
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency() returns 0 when the count is unknown, and a semaphore with no slots
    // would block the first hash for ever. So 0 gives 2 slots, 2 cores give 2, and 16 cores give
    // 4.
    return cores == 0 ? 2 : static_cast<int>(std::min(cores, 4u));
}

std::string TryAgain(int64_t seconds) {
    return "too many attempts: try again in " + std::to_string(seconds) +
           (seconds == 1 ? " second" : " seconds");
}

}  // namespace

int64_t CloudAccounts::SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

CloudAccounts::CloudAccounts(AccountStore& store, CloudLimits limits, Clock clock)
    : store_(store),
      limits_(limits),
      clock_(std::move(clock)),
      hashing_(HashSlots(limits.hashConcurrency)),
      signInByAccount_(limits.signInPerAccount, limits.rateWindowSeconds),
      signInByAddress_(limits.signInPerAddress, limits.rateWindowSeconds),
      signUpByAddress_(limits.signUpPerAddress, limits.rateWindowSeconds) {
    crypto::EnsureReady();
}

// Store calls in the helpers may throw freely, since the public methods wrap their bodies in this.
// The exception's text becomes the outcome's message, so it reaches the caller.
template <class T>
CloudOutcome<T> CloudAccounts::Guard(const std::function<CloudOutcome<T>()>& body) {
    try {
        return body();
    } catch (const StoreError& e) {
        return CloudOutcome<T>::Fail(CloudCode::Unavailable, e.what());
    } catch (const std::exception& e) {
        return CloudOutcome<T>::Fail(CloudCode::Unavailable, e.what());
    }
}

std::string CloudAccounts::Hash(std::string_view password) {
    // Each hash takes the cost's memory (64 MiB and up): a flood of sign-ups waits here instead.
    hashing_.acquire();
    // Gives the slot back on every way out, including an exception from the hashing. A slot lost
    // that way would lower the number of hashes that can run for the rest of the object's life.
    struct Release {
        std::counting_semaphore<>& s;
        ~Release() { s.release(); }
    } release{hashing_};
    return crypto::HashPassword(password, limits_.passwordCost);
}

// Takes a slot from the same semaphore as Hash, because checking a password costs as much memory
// as hashing one. Neither may be called while a slot is held: with one slot configured, the second
// acquire would wait for ever.
bool CloudAccounts::Verify(const std::string& encoded, std::string_view password) {
    hashing_.acquire();
    struct Release {
        std::counting_semaphore<>& s;
        ~Release() { s.release(); }
    } release{hashing_};
    return crypto::VerifyPassword(encoded, password);
}

// Built on the first sign-in with an unknown name, using the configured cost so that checking
// against it takes about as long as against a real hash. std::call_once makes concurrent callers
// wait for the one building it, and lets a later call try again if the hashing throws.
const std::string& CloudAccounts::DummyHash() {
    std::call_once(dummyOnce_, [this] {
        dummyHash_ = crypto::HashPassword("not a password of anyone", limits_.passwordCost);
    });
    return dummyHash_;
}

CloudOutcome<SessionGrant> CloudAccounts::Grant(int64_t accountId, std::string userName) {
    const crypto::Token t = crypto::NewToken();
    const int64_t now = clock_();
    const int64_t expires = now + limits_.tokenLifetimeSeconds;
    // The store gets only the token's hash; the token itself leaves through the returned grant and
    // cannot be read back later. One clock reading serves both times: with the default lifetime of
    // 2,592,000 seconds, a session opened at 1,000 expires at 2,593,000.
    store_.AddSession(accountId, t.hash, expires, now);
    CloudOutcome<SessionGrant> out;
    out.value = SessionGrant{std::move(userName), t.token, expires};
    return out;
}

CloudOutcome<SessionGrant> CloudAccounts::SignUp(std::string_view userName, std::string_view password,
                                                 const std::string& clientAddress) {
    return Guard<SessionGrant>([&]() -> CloudOutcome<SessionGrant> {
        if (std::string rule = CheckUserName(userName); !rule.empty())
            return CloudOutcome<SessionGrant>::Fail(CloudCode::InvalidUserName, rule);
        if (std::string rule = CheckPassword(password); !rule.empty())
            return CloudOutcome<SessionGrant>::Fail(CloudCode::InvalidPassword, rule);
        // Counted after the rule checks, so a mistyped name or a short password uses up no
        // attempt. Nothing is forgiven later: a sign-up that succeeds counts towards the limit
        // too.
        if (!clientAddress.empty())
            if (int64_t wait = signUpByAddress_.Hit(clientAddress, clock_()); wait > 0)
                return CloudOutcome<SessionGrant>::Fail(CloudCode::RateLimited, TryAgain(wait), wait);
        const std::string key = NameKey(userName);
        const auto taken = [] {
            return CloudOutcome<SessionGrant>::Fail(CloudCode::NameTaken, "that user name is already taken");
        };
        // Looking first spares the cost of a hash for a name that is plainly taken. The lookup
        // alone decides nothing, as another thread can register the name while this one is
        // hashing; CreateAccount has the final word.
        if (store_.FindAccount(key)) return taken();
        const std::optional<int64_t> id =
            store_.CreateAccount(key, std::string(userName), Hash(password), clock_());
        if (!id) return taken();  // registered at the same moment by someone else
        return Grant(*id, std::string(userName));
    });
}

CloudOutcome<SessionGrant> CloudAccounts::SignIn(std::string_view userName, std::string_view password,
                                                 const std::string& clientAddress) {
    return Guard<SessionGrant>([&]() -> CloudOutcome<SessionGrant> {
        // Oversized passwords are refused before any hashing; other rule breaks are just wrong.
        if (password.size() > kMaxPasswordBytes)
            return CloudOutcome<SessionGrant>::Fail(CloudCode::InvalidPassword, CheckPassword(password));
        // A name or password that breaks the rules cannot belong to an account, so it is answered
        // like a wrong one, without touching the limiters, the store or the hashing.
        if (!CheckUserName(userName).empty() || !CheckPassword(password).empty())
            return CloudOutcome<SessionGrant>::Fail(CloudCode::BadCredentials, kBadCredentials);
        const std::string key = NameKey(userName);
        const int64_t now = clock_();
        // Attempts are counted before the password is checked, so that many sent at once cannot
        // all reach the hashing before the first failure is recorded.
        if (!clientAddress.empty())
            if (int64_t wait = signInByAddress_.Hit(clientAddress, now); wait > 0)
                return CloudOutcome<SessionGrant>::Fail(CloudCode::RateLimited, TryAgain(wait), wait);
        if (int64_t wait = signInByAccount_.Hit(key, now); wait > 0) {
            // The attempt was refused on the account's behalf, so it is not held against the
            // address as well; other players may be signing in from there.
            if (!clientAddress.empty()) signInByAddress_.Forgive(clientAddress);
            return CloudOutcome<SessionGrant>::Fail(CloudCode::RateLimited, TryAgain(wait), wait);
        }
        const std::optional<StoredAccount> account = store_.FindAccount(key);
        // An unknown name costs a hash too, so that timing does not tell which names exist.
        bool match = false;
        if (account)
            match = Verify(account->passwordHash, password);
        else
            Verify(DummyHash(), password);
        // Past this line account holds a value, because match can only become true in the branch
        // that found one.
        if (!match) return CloudOutcome<SessionGrant>::Fail(CloudCode::BadCredentials, kBadCredentials);
        // The limits are meant for attempts that failed, so a success takes back what was counted
        // above.
        signInByAccount_.Forgive(key);
        if (!clientAddress.empty()) signInByAddress_.Forgive(clientAddress);
        // A sign-in is the moment when the plain password is at hand, so a hash made with another
        // cost is renewed here. Verify has already released its slot, so Hash can take one.
        if (crypto::NeedsRehash(account->passwordHash, limits_.passwordCost))
            store_.SetPasswordHash(account->id, Hash(password));
        // Returns the name as it was registered, not as typed: an account created as Anna and
        // entered as ANNA gives Anna.
        return Grant(account->id, account->userName);
    });
}

// Has no Guard of its own; a StoreError passes through to the Guard of the calling method. Text
// that does not have the form of a token is turned away without a query.
CloudOutcome<int64_t> CloudAccounts::Resolve(std::string_view token) {
    if (!crypto::IsTokenForm(token)) return CloudOutcome<int64_t>::Fail(CloudCode::Unauthorized, kNoSession);
    const std::optional<int64_t> id = store_.SessionAccount(crypto::HashToken(token), clock_());
    if (!id) return CloudOutcome<int64_t>::Fail(CloudCode::Unauthorized, kNoSession);
    CloudOutcome<int64_t> out;
    out.value = *id;
    return out;
}

CloudOutcome<> CloudAccounts::SignOut(std::string_view token) {
    return Guard<std::monostate>([&]() -> CloudOutcome<> {
        // The form is checked first, so malformed text never reaches the store. A session that was
        // already ended gives Unauthorized, which ToServiceError marks as sessionEnded and
        // AccountService::SignOut counts as success.
        if (!crypto::IsTokenForm(token) || !store_.EndSession(crypto::HashToken(token)))
            return CloudOutcome<>::Fail(CloudCode::Unauthorized, kNoSession);
        return {};
    });
}

CloudOutcome<> CloudAccounts::DeleteAccount(std::string_view token) {
    return Guard<std::monostate>([&]() -> CloudOutcome<> {
        const CloudOutcome<int64_t> who = Resolve(token);
        if (!who.ok()) return CloudOutcome<>::Fail(who.code, who.message);
        // The account can vanish between Resolve and this call, for example through a deletion
        // from another device; the caller then hears the same as for an ended session.
        if (!store_.DeleteAccount(who.value))
            return CloudOutcome<>::Fail(CloudCode::Unauthorized, kNoSession);
        return {};
    });
}

CloudOutcome<> CloudAccounts::Save(std::string_view token, const CloudData& items) {
    return Guard<std::monostate>([&]() -> CloudOutcome<> {
        std::size_t bytes = 0;
        for (const auto& [key, value] : items) {
            if (std::string rule = CheckCloudKey(key); !rule.empty())
                return CloudOutcome<>::Fail(CloudCode::InvalidRequest, rule);
            if (std::string rule = CheckCloudValue(value); !rule.empty())
                return CloudOutcome<>::Fail(CloudCode::InvalidRequest, rule + " (key '" + key + "')");
            bytes += key.size() + value.size();
        }
        const std::string tooLarge = "the cloud data would exceed " + std::to_string(limits_.maxRecordBytes) +
                                     " bytes or " + std::to_string(limits_.maxItems) + " keys";
        // This looks at the request alone and refuses early what can never fit. With the default
        // limit of 65,536 bytes, 10,000 new bytes pass here even if 60,000 are stored under other
        // keys; SaveItems sees the sum of 70,000 and answers TooLarge.
        if (bytes > limits_.maxRecordBytes || items.size() > limits_.maxItems)
            return CloudOutcome<>::Fail(CloudCode::TooLarge, tooLarge);
        const CloudOutcome<int64_t> who = Resolve(token);
        if (!who.ok()) return CloudOutcome<>::Fail(who.code, who.message);
        // Comes after Resolve, so an empty save still tells the caller whether the session is
        // alive, but writes nothing.
        if (items.empty()) return {};
        switch (store_.SaveItems(who.value, items, limits_.maxRecordBytes, limits_.maxItems)) {
            case AccountStore::SaveStatus::Saved:
                return {};
            case AccountStore::SaveStatus::TooLarge:
                return CloudOutcome<>::Fail(CloudCode::TooLarge, tooLarge);
            case AccountStore::SaveStatus::NoAccount:
                break;
        }
        return CloudOutcome<>::Fail(CloudCode::Unauthorized, kNoSession);
    });
}

CloudOutcome<CloudData> CloudAccounts::Load(std::string_view token, const std::set<std::string>& keys) {
    return Guard<CloudData>([&]() -> CloudOutcome<CloudData> {
        for (const std::string& key : keys)
            if (std::string rule = CheckCloudKey(key); !rule.empty())
                return CloudOutcome<CloudData>::Fail(CloudCode::InvalidRequest, rule);
        const CloudOutcome<int64_t> who = Resolve(token);
        if (!who.ok()) return CloudOutcome<CloudData>::Fail(who.code, who.message);
        CloudOutcome<CloudData> out;
        CloudData all = store_.LoadItems(who.value);
        if (keys.empty()) {
            out.value = std::move(all);
        } else {
            // The store is asked for the whole record and the selection happens here. A requested
            // key that has no item is left out of the result without an error.
            for (auto& [key, value] : all)
                if (keys.count(key)) out.value.emplace(key, std::move(value));
        }
        return out;
    });
}

// Refused means the service answered and said no; Request covers the rest, such as a store
// failure, a malformed request or too much data. Only Unauthorized sets sessionEnded, the flag on
// which AccountService drops its token, so a wrong password must not be mapped to it.
ServiceError ToServiceError(CloudCode code, std::string message) {
    ServiceError e;
    e.message = std::move(message);
    switch (code) {
        case CloudCode::InvalidUserName:
        case CloudCode::InvalidPassword:
        case CloudCode::NameTaken:
        case CloudCode::BadCredentials:
        case CloudCode::RateLimited:
            e.kind = ServiceError::Kind::Refused;
            break;
        case CloudCode::Unauthorized:
            e.kind = ServiceError::Kind::Refused;
            e.sessionEnded = true;
            break;
        default:
            e.kind = ServiceError::Kind::Request;
            break;
    }
    return e;
}

}  // namespace zs::cloud
