#pragma once
// What stands behind the account and cloud save services: the embedded store in the data folder,
// or a zstreet-cloud server. Every call blocks and is made on the services' worker thread only,
// one at a time, so a backend needs no locking of its own.
#include <set>
#include <string>

#include "platform/services/ServiceTypes.h"

namespace zs {

class ServiceBackend {
  public:
    virtual ~ServiceBackend() = default;

    /// Gets ready for calls (opens the store, checks the server answers). Calls made without it,
    /// or after it failed, try again themselves.
    virtual ServiceResult<> Open() = 0;
    /// Creates an account and signs it in.
    virtual ServiceResult<BackendSession> SignUp(const std::string& userName,
                                                 const std::string& password) = 0;
    virtual ServiceResult<BackendSession> SignIn(const std::string& userName,
                                                 const std::string& password) = 0;
    /// Ends the session of `token` in the backend.
    virtual ServiceResult<> SignOut(const std::string& token) = 0;
    /// Deletes the signed-in account with its data and every session it has.
    virtual ServiceResult<> DeleteAccount(const std::string& token) = 0;
    /// Stores every entry of `data` in the player's cloud data, all or none; other keys stay.
    virtual ServiceResult<> Save(const std::string& token, const CloudData& data) = 0;
    /// The entries of the player's cloud data for `keys`; keys with nothing stored are absent.
    virtual ServiceResult<CloudItems> Load(const std::string& token, const std::set<std::string>& keys) = 0;
    /// Where the data lives, for messages ("the embedded store", "https://host:port").
    virtual std::string Describe() const = 0;
};

}  // namespace zs
