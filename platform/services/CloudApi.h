#pragma once
// The versioned JSON HTTP API of zstreet-cloud, shared by the server and the remote backend so
// that both speak exactly one contract (docs/cloud.md describes it for people).
//
//   GET    /v1/health                       200 {"service":"zstreet-cloud","api":1}
//   POST   /v1/accounts   {"userName","password"}   201 {"userName","token","expiresAt"}  sign up
//   POST   /v1/sessions   {"userName","password"}   200 {"userName","token","expiresAt"}  sign in
//   DELETE /v1/session                      204   sign out          (Authorization: Bearer TOKEN)
//   DELETE /v1/account                      204   delete account    (Bearer)
//   PUT    /v1/record     {"items":{KEY:VALUE}}     204   save      (Bearer)
//   GET    /v1/record[?keys=K1,K2]          200 {"items":{KEY:VALUE}}   load (Bearer)
// Failures: {"error":{"code":CODE,"message":TEXT}} with the status of the code.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/services/CloudAccounts.h"

namespace zs::cloud::api {

inline constexpr int kVersion = 1;
inline constexpr const char* kHealth = "/v1/health";
inline constexpr const char* kAccounts = "/v1/accounts";
inline constexpr const char* kSessions = "/v1/sessions";
inline constexpr const char* kSession = "/v1/session";
inline constexpr const char* kAccount = "/v1/account";
inline constexpr const char* kRecord = "/v1/record";
inline constexpr const char* kJson = "application/json";

/// The wire name of a code ("bad_credentials") and back; unknown names read as nullopt.
const char* CodeName(CloudCode code);
std::optional<CloudCode> CodeFromName(std::string_view name);
/// The HTTP status a code is sent with.
int HttpStatus(CloudCode code);

/// Bodies. Each reader takes the raw text, refuses anything but exactly the members it names
/// with the types it names, and returns "" or the reason in a line.
std::string ReadCredentials(std::string_view body, std::string& userName, std::string& password);
std::string ReadSaveBody(std::string_view body, CloudData& items);
/// The `keys` query value: cloud keys separated by commas.
std::string ReadKeys(std::string_view text, std::set<std::string>& keys);
std::string ReadGrant(std::string_view body, SessionGrant& grant);
std::string ReadItems(std::string_view body, CloudData& items);
/// The code and message of an error body; false when the body is not one.
bool ReadError(std::string_view body, std::string& code, std::string& message);

std::string CredentialsJson(std::string_view userName, std::string_view password);
std::string SaveJson(const CloudData& items);
std::string GrantJson(const SessionGrant& grant);
std::string ItemsJson(const CloudData& items);
std::string ErrorJson(std::string_view code, std::string_view message);
std::string HealthJson();

}  // namespace zs::cloud::api
