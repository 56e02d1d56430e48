/*
 * Translates between the JSON bodies of the HTTP API and the service's own types, and between
 * CloudCode and its wire name and HTTP status. Most readers return an empty string on success or a
 * sentence saying what is wrong, and go through ReadObject, which accepts exactly the expected
 * top-level members. The writers produce the shapes that the readers accept, so both must change
 * together. The code mappings share one table.
 */
#include "platform/services/CloudApi.h"

#include <nlohmann/json.hpp>

#include "platform/base/JsonDepth.h"

namespace zs::cloud::api {

namespace {

using nlohmann::json;

struct CodeRow {
    CloudCode code;
    const char* name;
    int status;
};

// Ok has no row: CodeName and HttpStatus fall back to "ok" and 200 for a code they do not find, so
// a new failure code without a row would be sent as a success. Two codes share status 401, so the
// name, not the status, tells a wrong password from an ended session.
constexpr CodeRow kCodes[] = {
    {CloudCode::InvalidRequest, "invalid_request", 400},
    {CloudCode::InvalidUserName, "invalid_user_name", 400},
    {CloudCode::InvalidPassword, "invalid_password", 400},
    {CloudCode::NameTaken, "name_taken", 409},
    {CloudCode::BadCredentials, "bad_credentials", 401},
    {CloudCode::Unauthorized, "unauthorized", 401},
    {CloudCode::TooLarge, "too_large", 413},
    {CloudCode::RateLimited, "rate_limited", 429},
    {CloudCode::Unavailable, "unavailable", 503},
};

/// Parses `body` as a JSON object whose members are all in `allowed`; "" or why not.
std::string ReadObject(std::string_view body, std::initializer_list<const char*> allowed, json& out) {
    // Measured before parsing, so that a deeply nested body is refused before the parser builds
    // it.
    if (JsonNestingDepth(body, 16) < 0) return "the body is nested too deeply";
    // The false turns exceptions off; a syntax error then gives a discarded value, which the next
    // line tests.
    out = json::parse(body, nullptr, false);
    if (out.is_discarded()) return "the body is not valid JSON";
    if (!out.is_object()) return "the body must be a JSON object";
    for (auto it = out.begin(); it != out.end(); ++it) {
        bool known = false;
        for (const char* a : allowed) known = known || it.key() == a;
        if (!known) return "unknown member '" + it.key() + "'";
    }
    // Together with the loop above, this makes every listed member required. Callers rely on it
    // when they index a member without asking whether it exists.
    for (const char* a : allowed)
        if (!out.contains(a)) return std::string("missing member '") + a + "'";
    return {};
}

// The member must exist, since at() throws otherwise; callers make sure of it with ReadObject. A
// value of the wrong type stops the loop with the earlier items already in out, so the map is
// usable only when the result is empty.
std::string ReadStringMap(const json& object, const char* member, CloudData& out) {
    const json& m = object.at(member);
    if (!m.is_object()) return std::string("'") + member + "' must be an object of strings";
    out.clear();
    for (auto it = m.begin(); it != m.end(); ++it) {
        if (!it.value().is_string()) return "the value of '" + it.key() + "' must be a string";
        out.emplace(it.key(), it.value().get<std::string>());
    }
    return {};
}

}  // namespace

const char* CodeName(CloudCode code) {
    for (const CodeRow& r : kCodes)
        if (r.code == code) return r.name;
    return "ok";
}

std::optional<CloudCode> CodeFromName(std::string_view name) {
    for (const CodeRow& r : kCodes)
        if (name == r.name) return r.code;
    return std::nullopt;
}

int HttpStatus(CloudCode code) {
    for (const CodeRow& r : kCodes)
        if (r.code == code) return r.status;
    return 200;
}

std::string ReadCredentials(std::string_view body, std::string& userName, std::string& password) {
    json j;
    if (std::string e = ReadObject(body, {"userName", "password"}, j); !e.empty()) return e;
    if (!j["userName"].is_string()) return "'userName' must be a string";
    if (!j["password"].is_string()) return "'password' must be a string";
    // Both types are checked before either output is written, so a refused body leaves the
    // caller's strings as they were.
    userName = j["userName"].get<std::string>();
    password = j["password"].get<std::string>();
    return {};
}

std::string ReadSaveBody(std::string_view body, CloudData& items) {
    json j;
    if (std::string e = ReadObject(body, {"items"}, j); !e.empty()) return e;
    return ReadStringMap(j, "items", items);
}

std::string ReadKeys(std::string_view text, std::set<std::string>& keys) {
    keys.clear();
    size_t start = 0;
    // The comparison includes the end so that an empty last key is seen: "a,b" gives a and b and
    // stops with start at 4, while "a," comes round once more with start at 2, finds an empty key
    // and is refused. Empty text is refused for the same reason. Repeated keys collapse in the
    // set.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        const std::string_view key = text.substr(start, comma - start);
        if (std::string rule = CheckCloudKey(key); !rule.empty()) return "bad key in 'keys': " + rule;
        keys.emplace(key);
        start = comma + 1;
    }
    return {};
}

std::string ReadGrant(std::string_view body, SessionGrant& grant) {
    json j;
    if (std::string e = ReadObject(body, {"userName", "token", "expiresAt"}, j); !e.empty()) return e;
    // A time written as a fraction, even 5.0, is not an integer to the library and is refused.
    if (!j["userName"].is_string() || !j["token"].is_string() || !j["expiresAt"].is_number_integer())
        return "the session reply has members of the wrong type";
    grant.userName = j["userName"].get<std::string>();
    grant.token = j["token"].get<std::string>();
    grant.expiresAt = j["expiresAt"].get<int64_t>();
    return {};
}

std::string ReadItems(std::string_view body, CloudData& items) {
    json j;
    if (std::string e = ReadObject(body, {"items"}, j); !e.empty()) return e;
    return ReadStringMap(j, "items", items);
}

// Returns false for a body that is not in the API's error form, such as an HTML page from a proxy,
// and then leaves both outputs alone. Extra members inside error are ignored, unlike those beside
// it.
bool ReadError(std::string_view body, std::string& code, std::string& message) {
    json j;
    if (!ReadObject(body, {"error"}, j).empty()) return false;
    const json& e = j["error"];
    if (!e.is_object() || !e.contains("code") || !e["code"].is_string()) return false;
    code = e["code"].get<std::string>();
    // A missing or non-string message does not spoil the error: the code's name stands in for it.
    message = e.contains("message") && e["message"].is_string() ? e["message"].get<std::string>() : code;
    return true;
}

std::string CredentialsJson(std::string_view userName, std::string_view password) {
    return json{{"userName", userName}, {"password", password}}.dump();
}

std::string SaveJson(const CloudData& items) { return json{{"items", items}}.dump(); }

// ReadGrant refuses unknown members, so one added here makes readers that do not list it reject
// the whole reply.
std::string GrantJson(const SessionGrant& grant) {
    return json{{"userName", grant.userName}, {"token", grant.token}, {"expiresAt", grant.expiresAt}}.dump();
}

// dump() throws on text that is not valid UTF-8; items that came in through CloudAccounts::Save
// have passed CheckCloudValue, which requires it.
std::string ItemsJson(const CloudData& items) { return json{{"items", items}}.dump(); }

// The -1 keeps the output on one line and the false leaves non-ASCII characters unescaped. Both
// are the defaults, spelled out to reach the error handler, which puts a replacement character
// where bytes are invalid.
std::string ErrorJson(std::string_view code, std::string_view message) {
    // A message is ours, but it may quote a member name from a body: never let bad UTF-8 throw.
    return json{{"error", {{"code", code}, {"message", message}}}}.dump(-1, ' ', false,
                                                                        json::error_handler_t::replace);
}

std::string HealthJson() { return json{{"service", "zstreet-cloud"}, {"api", kVersion}}.dump(); }

}  // namespace zs::cloud::api
