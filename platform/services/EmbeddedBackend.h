#pragma once
// The default backend: accounts and players' data in a SQLite database in the data folder
// (DATA_DIR/cloud.db), with the same rules and security as zstreet-cloud. It needs no network and
// lets a player keep a backup outside the preference store and move it between profiles.
#include <memory>
#include <string>

#include "platform/services/CloudAccounts.h"
#include "platform/services/ServiceBackend.h"
#include "platform/services/SqliteStore.h"

namespace zs {

class EmbeddedBackend : public ServiceBackend {
  public:
    /// `path` is the database file (":memory:" for one that lives as long as the backend). The file
    /// is opened on the worker, at Open or the first call. No rate limits apply: whoever can run
    /// the game can read the file.
    explicit EmbeddedBackend(std::string path, cloud::CloudLimits limits = Limits(),
                             cloud::CloudAccounts::Clock clock = cloud::CloudAccounts::SystemSeconds);
    ~EmbeddedBackend() override;

    /// The server's limits without the rate limits.
    static cloud::CloudLimits Limits();

    ServiceResult<> Open() override;
    ServiceResult<BackendSession> SignUp(const std::string& userName, const std::string& password) override;
    ServiceResult<BackendSession> SignIn(const std::string& userName, const std::string& password) override;
    ServiceResult<> SignOut(const std::string& token) override;
    ServiceResult<> DeleteAccount(const std::string& token) override;
    ServiceResult<> Save(const std::string& token, const CloudData& data) override;
    ServiceResult<CloudItems> Load(const std::string& token, const std::set<std::string>& keys) override;
    std::string Describe() const override { return "the embedded store " + path_; }

  private:
    /// The accounts over the opened store, or the reason it cannot be opened.
    cloud::CloudAccounts* Accounts(ServiceError& error);

    const std::string path_;
    const cloud::CloudLimits limits_;
    const cloud::CloudAccounts::Clock clock_;
    std::unique_ptr<cloud::SqliteStore> store_;
    std::unique_ptr<cloud::CloudAccounts> accounts_;
};

}  // namespace zs
