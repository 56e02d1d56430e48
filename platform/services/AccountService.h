#pragma once
// The player-account service: sign up, sign in, sign out and delete the account, asynchronously.
// Main thread only; every callback runs on the main thread at the start of a later frame (see
// ServiceQueue), never inside the call that asked for it.
#include <functional>
#include <optional>
#include <string>

#include "platform/services/ServiceTypes.h"

namespace zs {

class ServiceQueue;
class ServiceBackend;

class AccountService {
  public:
    using Done = std::function<void(ServiceResult<>)>;

    /// True from the delivery of a successful sign-in or sign-up until sign-out, deletion, or a
    /// call that found the session ended.
    [[nodiscard]] bool IsSignedIn() const { return token_.has_value(); }
    /// The signed-in player's user name; after sign-out, the last one. It is all that is kept:
    /// passwords are never stored, and the session token lives in memory until sign-out.
    [[nodiscard]] const std::string& userName() const { return userName_; }

    /// Signs in. Failures: Refused with the service's reason (wrong name or password, too many
    /// attempts), or Request (the service could not be asked).
    void SignIn(std::string userName, std::string password, Done done);
    /// Creates an account and signs it in. Refused when the name is taken or breaks the rules.
    void SignUp(std::string userName, std::string password, Done done);
    /// Ends the session. The player is signed out on this device at once; the backend is told
    /// in the background, and `done` says whether that worked. Other when nobody is signed in.
    void SignOut(Done done);
    /// Deletes the signed-in account and its cloud data; on success the player is signed out
    /// and the user name forgotten. Other when nobody is signed in.
    void DeleteAccount(Done done);

  private:
    friend class Services;
    friend class CloudSaveService;
    AccountService(ServiceQueue& queue, ServiceBackend& backend) : queue_(queue), backend_(backend) {}
    void Enter(bool signUp, std::string userName, std::string password, Done done);
    void Adopt(BackendSession session);
    /// A call made with `token` found the session ended: sign out here too.
    void Forget(const std::string& token);
    void NotSignedIn(Done done);

    ServiceQueue& queue_;
    ServiceBackend& backend_;
    std::optional<std::string> token_;
    std::string userName_;
};

}  // namespace zs
