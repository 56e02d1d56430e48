/*
 * Runs a player's saves and loads as jobs on the service queue: one function asks the backend, a
 * second receives the result and passes it to the caller. Both methods need the account service's
 * current token before they submit backend work; without one the backend is not asked. A result
 * that reports an ended session makes the account service forget the token.
 */
#include "platform/services/CloudSaveService.h"

#include "platform/services/AccountService.h"
#include "platform/services/ServiceBackend.h"
#include "platform/services/ServiceQueue.h"

namespace zs {

void CloudSaveService::Save(CloudData data, Done done) {
    if (!accounts_.token_) return accounts_.NotSignedIn(std::move(done));
    ServiceBackend& backend = backend_;
    // Copied, so the job and its completion keep naming the session this call began with, whatever
    // token_ holds by then.
    const std::string token = *accounts_.token_;
    queue_.Submit<std::monostate>(
        [&backend, token, data = std::move(data)] { return backend.Save(token, data); },
        [this, token, done = std::move(done)](ServiceResult<> r) {
            if (!r.ok() && r.error->sessionEnded) accounts_.Forget(token);
            if (done) done(std::move(r));
        });
}

void CloudSaveService::Load(std::set<std::string> keys, Loaded done) {
    if (!accounts_.token_) {
        queue_.Submit<CloudItems>(
            [] {
                return ServiceResult<CloudItems>::Fail(ServiceError::Kind::Other, "no player is signed in");
            },
            std::move(done));
        return;
    }
    ServiceBackend& backend = backend_;
    const std::string token = *accounts_.token_;
    queue_.Submit<CloudItems>([&backend, token, keys = std::move(keys)] { return backend.Load(token, keys); },
                              [this, token, done = std::move(done)](ServiceResult<CloudItems> r) {
                                  if (!r.ok() && r.error->sessionEnded) accounts_.Forget(token);
                                  if (done) done(std::move(r));
                              });
}

}  // namespace zs
