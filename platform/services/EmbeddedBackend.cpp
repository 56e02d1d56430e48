/*
 * Serves the backend interface from a local SQLite store by calling CloudAccounts directly in this
 * process. Each operation first gets the accounts object through Accounts(), which opens the store
 * on first use, then turns the CloudOutcome into a ServiceResult. A failure to open and a refused
 * operation both come back as a ServiceError.
 */
#include "platform/services/EmbeddedBackend.h"

namespace zs {

namespace {

// Carries only the code and message across, so the outcome's value type U need not match the
// result type T.
template <class T, class U>
ServiceResult<T> Failed(const cloud::CloudOutcome<U>& o) {
    return ServiceResult<T>::Fail(cloud::ToServiceError(o.code, o.message));
}

}  // namespace

EmbeddedBackend::EmbeddedBackend(std::string path, cloud::CloudLimits limits,
                                 cloud::CloudAccounts::Clock clock)
    : path_(std::move(path)), limits_(limits), clock_(std::move(clock)) {}

// Members are destroyed in reverse order of declaration, so accounts_ goes before the store_ it
// was built on.
EmbeddedBackend::~EmbeddedBackend() = default;

cloud::CloudLimits EmbeddedBackend::Limits() {
    cloud::CloudLimits l;
    // A RateLimiter with limit 0 is off: its Hit returns 0 before it looks at any key.
    l.signInPerAccount = 0;
    l.signInPerAddress = 0;
    l.signUpPerAddress = 0;
    l.hashConcurrency = 1;
    return l;
}

cloud::CloudAccounts* EmbeddedBackend::Accounts(ServiceError& error) {
    // A finished accounts_ is the sign that both objects exist; later calls reuse it without
    // touching the file again.
    if (accounts_) return accounts_.get();
    try {
        store_ = std::make_unique<cloud::SqliteStore>(path_, 1);
        accounts_ = std::make_unique<cloud::CloudAccounts>(*store_, limits_, clock_);
    } catch (const std::exception& e) {
        // Either constructor may have thrown. Dropping both, the accounts first, leaves nothing
        // half built, so the next call tries to open the store again instead of failing for good.
        accounts_.reset();
        store_.reset();
        error = ServiceError{ServiceError::Kind::Request,
                             std::string("the embedded store cannot be used: ") + e.what()};
        return nullptr;
    }
    return accounts_.get();
}

ServiceResult<> EmbeddedBackend::Open() {
    ServiceError error;
    // Opens the store now, so that a bad path shows here and not at the first sign-in. The other
    // methods go through Accounts() too, so they also work when Open was not called or failed.
    if (!Accounts(error)) return ServiceResult<>::Fail(error);
    return ServiceResult<>::Ok();
}

ServiceResult<BackendSession> EmbeddedBackend::SignUp(const std::string& userName,
                                                      const std::string& password) {
    ServiceError error;
    cloud::CloudAccounts* a = Accounts(error);
    if (!a) return ServiceResult<BackendSession>::Fail(error);
    auto o = a->SignUp(userName, password);
    if (!o.ok()) return Failed<BackendSession>(o);
    // The value is moved out only after the ok() check; the grant's other members are dropped, as
    // a BackendSession takes just the name and the token.
    return ServiceResult<BackendSession>::Ok({std::move(o.value.userName), std::move(o.value.token)});
}

ServiceResult<BackendSession> EmbeddedBackend::SignIn(const std::string& userName,
                                                      const std::string& password) {
    ServiceError error;
    cloud::CloudAccounts* a = Accounts(error);
    if (!a) return ServiceResult<BackendSession>::Fail(error);
    auto o = a->SignIn(userName, password);
    if (!o.ok()) return Failed<BackendSession>(o);
    return ServiceResult<BackendSession>::Ok({std::move(o.value.userName), std::move(o.value.token)});
}

ServiceResult<> EmbeddedBackend::SignOut(const std::string& token) {
    ServiceError error;
    cloud::CloudAccounts* a = Accounts(error);
    if (!a) return ServiceResult<>::Fail(error);
    auto o = a->SignOut(token);
    return o.ok() ? ServiceResult<>::Ok() : Failed<std::monostate>(o);
}

ServiceResult<> EmbeddedBackend::DeleteAccount(const std::string& token) {
    ServiceError error;
    cloud::CloudAccounts* a = Accounts(error);
    if (!a) return ServiceResult<>::Fail(error);
    auto o = a->DeleteAccount(token);
    return o.ok() ? ServiceResult<>::Ok() : Failed<std::monostate>(o);
}

ServiceResult<> EmbeddedBackend::Save(const std::string& token, const CloudData& data) {
    ServiceError error;
    cloud::CloudAccounts* a = Accounts(error);
    if (!a) return ServiceResult<>::Fail(error);
    auto o = a->Save(token, data);
    return o.ok() ? ServiceResult<>::Ok() : Failed<std::monostate>(o);
}

ServiceResult<CloudItems> EmbeddedBackend::Load(const std::string& token, const std::set<std::string>& keys) {
    ServiceError error;
    cloud::CloudAccounts* a = Accounts(error);
    if (!a) return ServiceResult<CloudItems>::Fail(error);
    auto o = a->Load(token, keys);
    if (!o.ok()) return Failed<CloudItems>(o);
    CloudItems items;
    // The key is const inside the map and is copied, while the value can be moved because the
    // outcome is not used again.
    for (auto& [key, value] : o.value) items.emplace(key, CloudItem{std::move(value)});
    return ServiceResult<CloudItems>::Ok(std::move(items));
}

}  // namespace zs
