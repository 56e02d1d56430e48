#pragma once
// The cloud key-value save service: the signed-in player's data is a small map of cloud keys to
// string values. Main thread only; callbacks arrive as AccountService's do.
#include <functional>
#include <set>
#include <string>

#include "platform/services/ServiceTypes.h"

namespace zs {

class ServiceQueue;
class ServiceBackend;
class AccountService;

class CloudSaveService {
  public:
    using Done = std::function<void(ServiceResult<>)>;
    using Loaded = std::function<void(ServiceResult<CloudItems>)>;

    /// Stores every entry of `data` in the player's data, all or none; keys not named keep their
    /// values. Other when nobody is signed in; Request when the data breaks the service's limits.
    void Save(CloudData data, Done done);
    /// Reads the player's entries for `keys`; keys with nothing stored are absent from the map.
    void Load(std::set<std::string> keys, Loaded done);

  private:
    friend class Services;
    CloudSaveService(ServiceQueue& queue, ServiceBackend& backend, AccountService& accounts)
        : queue_(queue), backend_(backend), accounts_(accounts) {}

    ServiceQueue& queue_;
    ServiceBackend& backend_;
    AccountService& accounts_;
};

}  // namespace zs
