/*
 * Runs each account operation as a job on the service queue and keeps the session on the main
 * thread. The first lambda given to Submit talks to the backend and touches no member of the
 * service; the second gets the result and is where token_ and userName_ change after a backend
 * answer. SignIn and SignUp share Enter, which ends in Adopt; SignOut and DeleteAccount need a
 * token and otherwise answer through NotSignedIn.
 */
#include "platform/services/AccountService.h"

#include <memory>

#include "platform/services/Crypto.h"
#include "platform/services/ServiceBackend.h"
#include "platform/services/ServiceQueue.h"

namespace zs {

namespace {

// The caller's copy of the password lives in the job; the worker wipes it once it has been used.
struct Secret {
    std::string text;
    ~Secret() { crypto::Wipe(text); }
};

}  // namespace

// Sends the failure through the queue instead of calling done directly, which keeps the promise
// that no callback runs inside the call that asked for it.
void AccountService::NotSignedIn(Done done) {
    queue_.Submit<std::monostate>(
        [] { return ServiceResult<>::Fail(ServiceError::Kind::Other, "no player is signed in"); },
        std::move(done));
}

void AccountService::SignIn(std::string userName, std::string password, Done done) {
    Enter(false, std::move(userName), std::move(password), std::move(done));
}

void AccountService::SignUp(std::string userName, std::string password, Done done) {
    Enter(true, std::move(userName), std::move(password), std::move(done));
}

void AccountService::Enter(bool signUp, std::string userName, std::string password, Done done) {
    auto secret = std::make_shared<Secret>();
    secret->text = std::move(password);
    // Moving a short string may copy its characters and leave them in the source, so the parameter
    // is wiped as well.
    crypto::Wipe(password);
    ServiceBackend& backend = backend_;
    queue_.Submit<BackendSession>(
        [&backend, signUp, userName = std::move(userName), secret] {
            auto result =
                signUp ? backend.SignUp(userName, secret->text) : backend.SignIn(userName, secret->text);
            // Wiped as soon as the backend has answered; the destructor of Secret covers a job
            // that never gets this far.
            crypto::Wipe(secret->text);
            return result;
        },
        [this, done = std::move(done)](ServiceResult<BackendSession> r) {
            // Adopt comes before done, so the callback already finds IsSignedIn() true and the new
            // user name in place.
            if (r.ok()) Adopt(std::move(r.value));
            if (done) done(r.ok() ? ServiceResult<>::Ok() : ServiceResult<>::Fail(std::move(*r.error)));
        });
}

void AccountService::Adopt(BackendSession session) {
    // A second sign-in replaces the first; the replaced session is ended, not left to expire.
    if (token_ && *token_ != session.token) {
        ServiceBackend& backend = backend_;
        // The lambda copies the old token before token_ is overwritten below. No callback is
        // given, so a failure to end the old session goes unreported.
        queue_.Submit<std::monostate>([&backend, old = *token_] { return backend.SignOut(old); }, nullptr);
    }
    token_ = std::move(session.token);
    userName_ = std::move(session.userName);
}

void AccountService::Forget(const std::string& token) {
    // An answer can arrive after another sign-in has replaced the session. Comparing tokens keeps
    // a late answer about the old one from signing out the new one.
    if (token_ && *token_ == token) token_.reset();
}

void AccountService::SignOut(Done done) {
    if (!token_) return NotSignedIn(std::move(done));
    std::string token = std::move(*token_);
    // Cleared before the job is queued: IsSignedIn() is false when this call returns, and a second
    // SignOut takes the not-signed-in path.
    token_.reset();
    ServiceBackend& backend = backend_;
    queue_.Submit<std::monostate>(
        [&backend, token] {
            ServiceResult<> r = backend.SignOut(token);
            // A session the backend no longer knows is as ended as one it has just ended.
            if (!r.ok() && r.error->sessionEnded) return ServiceResult<>::Ok();
            if (!r.ok())
                r.error->message =
                    "signed out on this device, but the session could not be ended: " + r.error->message;
            return r;
        },
        std::move(done));
}

void AccountService::DeleteAccount(Done done) {
    if (!token_) return NotSignedIn(std::move(done));
    ServiceBackend& backend = backend_;
    // Only a copy is taken, because the player stays signed in until the backend confirms. A
    // failure that did not end the session leaves token_ as it was, and the call can be repeated.
    const std::string token = *token_;
    queue_.Submit<std::monostate>([&backend, token] { return backend.DeleteAccount(token); },
                                  [this, token, done = std::move(done)](ServiceResult<> r) {
                                      if (r.ok()) {
                                          Forget(token);
                                          userName_.clear();
                                      } else if (r.error->sessionEnded) {
                                          Forget(token);
                                      }
                                      if (done) done(std::move(r));
                                  });
}

}  // namespace zs
