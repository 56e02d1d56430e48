/*
 * Lets a test use the asynchronous services as if they were synchronous. Each wrapper makes one
 * call whose callback fills a local optional, then steps frames until that optional holds a result
 * and returns it. The frame counter is shared by manual steps and waits, so both move along one
 * timeline. Describe turns a result into text that a test can compare in one line.
 */
#pragma once
// Drives Services frame by frame without an engine, and waits for a call's result the way the
// game does: by stepping frames until its callback has run.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "platform/services/Services.h"

namespace zs::test {

// Keeps a reference and owns nothing, so the Services object must outlive the driver.
class ServiceDriver {
  public:
    explicit ServiceDriver(Services& services) : s_(services) {}

    // Raised before it is passed on, so the first step delivers frame 1.
    long long frame = 0;
    /// One frame: delivers what is due.
    void Step() { s_.DeliverDue(++frame); }

    // Takes no step if the result is already there. The limit of 100000 frames turns a lost
    // callback into a test failure instead of an endless loop.
    template <class T>
    ServiceResult<T> Until(std::optional<ServiceResult<T>>& r) {
        for (int i = 0; i < 100000 && !r; ++i) Step();
        if (!r) ADD_FAILURE() << "no result delivered";
        // Hands back a failure when nothing came, so the caller does not read an empty optional.
        return r ? *r : ServiceResult<T>::Fail(ServiceError::Kind::Other, "no result");
    }

    ServiceResult<> Initialize() {
        std::optional<ServiceResult<>> r;
        s_.Initialize([&](ServiceResult<> x) { r = std::move(x); });
        return Until(r);
    }
    ServiceResult<> SignUp(const std::string& name, const std::string& password) {
        std::optional<ServiceResult<>> r;
        s_.accounts().SignUp(name, password, [&](ServiceResult<> x) { r = std::move(x); });
        return Until(r);
    }
    ServiceResult<> SignIn(const std::string& name, const std::string& password) {
        std::optional<ServiceResult<>> r;
        s_.accounts().SignIn(name, password, [&](ServiceResult<> x) { r = std::move(x); });
        return Until(r);
    }
    ServiceResult<> SignOut() {
        std::optional<ServiceResult<>> r;
        s_.accounts().SignOut([&](ServiceResult<> x) { r = std::move(x); });
        return Until(r);
    }
    ServiceResult<> DeleteAccount() {
        std::optional<ServiceResult<>> r;
        s_.accounts().DeleteAccount([&](ServiceResult<> x) { r = std::move(x); });
        return Until(r);
    }
    ServiceResult<> Save(CloudData data) {
        std::optional<ServiceResult<>> r;
        s_.cloud().Save(std::move(data), [&](ServiceResult<> x) { r = std::move(x); });
        return Until(r);
    }
    ServiceResult<CloudItems> Load(std::set<std::string> keys) {
        std::optional<ServiceResult<CloudItems>> r;
        s_.cloud().Load(std::move(keys), [&](ServiceResult<CloudItems> x) { r = std::move(x); });
        return Until(r);
    }

  private:
    Services& s_;
};

/// "ok", or the kind and message of the failure, for readable expectations.
template <class T>
std::string Describe(const ServiceResult<T>& r) {
    if (r.ok()) return "ok";
    // Kinds other than Refused and Request read as "other".
    const char* kind = r.error->kind == ServiceError::Kind::Refused   ? "refused"
                       : r.error->kind == ServiceError::Kind::Request ? "request"
                                                                      : "other";
    return std::string(kind) + ": " + r.error->message;
}

}  // namespace zs::test
