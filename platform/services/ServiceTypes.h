#pragma once
// Results of the account and cloud save services, shared by their interfaces and backends.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace zs {

/// Why an account or cloud call failed, with a message for a person.
struct ServiceError {
    enum class Kind {
        Refused,  ///< the account service said no: wrong password, name taken, rules, rate limit, session
                  ///< gone
        Request,  ///< the request did not get an answer it could use: network, server, store, bad reply
        Other,    ///< the call could not be made at all: nobody signed in, services shut down
    };
    Kind kind = Kind::Request;
    std::string message;
    /// The session the call was made with is no longer valid (expired, ended elsewhere, or the
    /// account was deleted): the player must sign in again.
    bool sessionEnded = false;
};

/// Success with a value, or a ServiceError.
template <class T = std::monostate>
struct ServiceResult {
    std::optional<ServiceError> error;  ///< empty on success
    T value{};

    bool ok() const { return !error.has_value(); }
    static ServiceResult Ok(T v = {}) { return ServiceResult{std::nullopt, std::move(v)}; }
    static ServiceResult Fail(ServiceError::Kind kind, std::string message) {
        return ServiceResult{ServiceError{kind, std::move(message)}, T{}};
    }
    static ServiceResult Fail(ServiceError e) { return ServiceResult{std::move(e), T{}}; }
};

/// One stored value of the player's cloud data.
struct CloudItem {
    std::string value;
    const std::string& GetAsString() const { return value; }
    bool operator==(const CloudItem&) const = default;
};

/// Cloud keys to the values to store under them.
using CloudData = std::map<std::string, std::string>;
/// Cloud keys to what is stored under them; keys with nothing stored are absent.
using CloudItems = std::map<std::string, CloudItem>;

/// A signed-in session as a backend hands it out. The token is a secret: it is kept in memory
/// only and never logged.
struct BackendSession {
    std::string userName;
    std::string token;
};

}  // namespace zs
