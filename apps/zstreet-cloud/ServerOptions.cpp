/*
 * Fills ServerOptions from an optional config file and the command line. One table pairs each
 * option name with a setter that checks and stores its value, and both readers look names up
 * there, so a value is accepted or refused alike in either place. The file is applied first and
 * the arguments after it, then CheckServerOptions tests the rules that span several options.
 * Functions that can fail return a message, with an empty string for success. After an error the
 * options may be partly filled in.
 */
#include "apps/zstreet-cloud/ServerOptions.h"

#include <functional>
#include <limits>
#include <set>

#include "platform/base/Files.h"
#include "platform/services/RemoteBackend.h"

namespace zcloud {

namespace {

using Setter = std::function<std::string(const std::string& value, ServerOptions& o)>;

struct Option {
    const char* name;  // without the leading "--"
    bool takesValue;
    // Returns an error without the option's name, which the caller puts in front: "--port" and
    // "needs a port from 0 to 65535, got 'x'" make one message. Flags are given an empty value.
    Setter set;
};

// Takes plain decimal digits only, so a sign, a space or "0x10" is refused. out is left alone on
// failure.
bool ParseInt(const std::string& text, long long lo, long long hi, long long& out) {
    // Eighteen digits stay below the long long maximum of about 9.2e18, so the sum below cannot
    // overflow. Leading zeros count towards the 18.
    if (text.empty() || text.size() > 18) return false;
    long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < lo || v > hi) return false;
    out = v;
    return true;
}

// Builds a setter for one numeric field. The cast to T is unchecked, so lo and hi must lie within
// what the field can hold.
template <class T>
Setter Int(T ServerOptions::*field, long long lo, long long hi, const char* what) {
    return [=](const std::string& v, ServerOptions& o) -> std::string {
        long long n = 0;
        if (!ParseInt(v, lo, hi, n)) return std::string("needs ") + what + ", got '" + v + "'";
        o.*field = static_cast<T>(n);
        return {};
    };
}

// Like Int, but for a field of the nested limits. The range applies to the number as typed, before
// scaling: "--token-days 30" is checked against 1 to 3650 and stored as 30 * 86400 = 2592000
// seconds.
template <class T>
Setter Limit(T zs::cloud::CloudLimits::*field, long long lo, long long hi, long long scale,
             const char* what) {
    return [=](const std::string& v, ServerOptions& o) -> std::string {
        long long n = 0;
        if (!ParseInt(v, lo, hi, n)) return std::string("needs ") + what + ", got '" + v + "'";
        o.limits.*field = static_cast<T>(n * scale);
        return {};
    };
}

// Refuses only an empty value. Whether the address or file can be used shows when the server
// binds.
Setter Text(std::string ServerOptions::*field, const char* what) {
    return [=](const std::string& v, ServerOptions& o) -> std::string {
        if (v.empty()) return std::string("needs ") + what;
        o.*field = v;
        return {};
    };
}

// Built on first use and never changed afterwards, so the pointers Find returns stay valid. An
// entry added here works in both the config file and the command line; "config" and "help" are not
// in the table because ParseServerOptions handles them itself.
const std::vector<Option>& Options() {
    using L = zs::cloud::CloudLimits;
    static const std::vector<Option> options{
        {"address", true, Text(&ServerOptions::address, "an address to listen on")},
        {"port", true, Int(&ServerOptions::port, 0, 65535, "a port from 0 to 65535")},
        {"database", true,
         [](const std::string& v, ServerOptions& o) -> std::string {
             // The length test refuses "sqlite:" with no path behind it.
             const bool sqlite = v.rfind("sqlite:", 0) == 0 && v.size() > 7;
             const bool pg = v.rfind("postgresql://", 0) == 0 || v.rfind("postgres://", 0) == 0;
             if (!sqlite && !pg)
                 return "needs sqlite:PATH or postgresql://..., got '" + v.substr(0, 12) + "...'";
             o.database = v;
             return {};
         }},
        {"tls-cert", true, Text(&ServerOptions::tlsCert, "a certificate file (PEM)")},
        {"tls-key", true, Text(&ServerOptions::tlsKey, "a private key file (PEM)")},
        {"allow-plain-http", false,
         [](const std::string&, ServerOptions& o) {
             o.allowPlainHttp = true;
             return std::string();
         }},
        {"threads", true, Int(&ServerOptions::threads, 1, 1024, "a number of threads from 1 to 1024")},
        {"db-connections", true, Int(&ServerOptions::dbConnections, 1, 256, "a number from 1 to 256")},
        {"max-body", true,
         Int(&ServerOptions::maxBodyBytes, 1024, 64LL << 20, "a byte count from 1024 to 64 MiB")},
        {"max-record", true, Limit(&L::maxRecordBytes, 1, 16LL << 20, 1, "a byte count from 1 to 16 MiB")},
        {"token-days", true,
         Limit(&L::tokenLifetimeSeconds, 1, 3650, 24 * 60 * 60, "a number of days from 1 to 3650")},
        {"signin-limit-account", true,
         Limit(&L::signInPerAccount, 0, 1000000, 1, "a count (0 switches it off)")},
        {"signin-limit-address", true,
         Limit(&L::signInPerAddress, 0, 1000000, 1, "a count (0 switches it off)")},
        {"signup-limit-address", true,
         Limit(&L::signUpPerAddress, 0, 1000000, 1, "a count (0 switches it off)")},
        {"rate-window", true, Limit(&L::rateWindowSeconds, 1, 7 * 24 * 3600, 1, "seconds from 1 to a week")},
        {"hash-concurrency", true, Limit(&L::hashConcurrency, 1, 1024, 1, "a number from 1 to 1024")},
        {"pwhash-ops", true,
         [](const std::string& v, ServerOptions& o) -> std::string {
             long long n = 0;
             // The lower bound comes from the crypto code's interactive cost, so this option can
             // raise the work per password but not take it below that.
             const auto floor = static_cast<long long>(zs::crypto::PasswordCost::Interactive().opsLimit);
             if (!ParseInt(v, floor, 64, n))
                 return "needs a pass count from " + std::to_string(floor) + " to 64, got '" + v + "'";
             o.limits.passwordCost.opsLimit = static_cast<unsigned long long>(n);
             return {};
         }},
        {"pwhash-mem", true,
         [](const std::string& v, ServerOptions& o) -> std::string {
             long long n = 0;
             const auto floor =
                 static_cast<long long>(zs::crypto::PasswordCost::Interactive().memLimit >> 20);
             if (!ParseInt(v, floor, 4096, n))
                 return "needs MiB from " + std::to_string(floor) + " to 4096, got '" + v + "'";
             // Typed in MiB and stored in bytes: 64 becomes 67108864. The floor above is shifted
             // the other way for the same reason.
             o.limits.passwordCost.memLimit = static_cast<std::size_t>(n) << 20;
             return {};
         }},
        {"quiet", false,
         [](const std::string&, ServerOptions& o) {
             o.logRequests = false;
             return std::string();
         }},
    };
    return options;
}

// Names match exactly, case included; null means there is no such option.
const Option* Find(const std::string& name) {
    for (const Option& o : Options())
        if (name == o.name) return &o;
    return nullptr;
}

std::string Trim(const std::string& s) {
    // Trimming '\r' lets files with Windows line endings be read.
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(" \t\r");
    // For "  a b " the first kept index is 2 and the last is 4, giving the 3 characters "a b". A
    // blank string has neither index, hence the early return above.
    return s.substr(a, b - a + 1);
}

}  // namespace

std::string ReadConfigText(const std::string& text, const std::string& file, ServerOptions& out) {
    std::set<std::string> seen;
    size_t pos = 0;
    int lineNo = 0;
    // The <= lets the last line end without a newline. For "port=1\n", with size 7, the second
    // round starts at 7, finds an empty line and moves pos to 8, which ends the loop.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        const std::string line = Trim(text.substr(pos, end - pos));
        pos = end + 1;
        ++lineNo;
        // '#' starts a comment only as the first character of a line; further on it is part of the
        // value.
        if (line.empty() || line[0] == '#') continue;
        const std::string where = file + ":" + std::to_string(lineNo) + ": ";
        const size_t eq = line.find('=');
        // Only the first '=' separates, so a database URI may contain more of them. Without any,
        // eq is npos and substr takes the whole line as the name.
        const std::string name = Trim(line.substr(0, eq));
        const Option* o = Find(name);
        if (!o || name == "config") return where + "unknown option '" + name + "'";
        if (!seen.insert(name).second) return where + name + " given twice";
        if (o->takesValue && eq == std::string::npos) return where + name + " needs a value (name = value)";
        // A flag counts by being present, so "quiet = no" is an error and does not quietly switch
        // the flag on.
        if (!o->takesValue && eq != std::string::npos) return where + name + " takes no value";
        const std::string value = eq == std::string::npos ? std::string() : Trim(line.substr(eq + 1));
        // "port =" arrives here with an empty value, and the setter refuses it.
        if (std::string e = o->set(value, out); !e.empty()) return where + name + " " + e;
    }
    return {};
}

std::string ParseServerOptions(const std::vector<std::string>& args, ServerOptions& out) {
    // The config file first, so that the command line overrides it.
    for (size_t i = 0; i < args.size(); ++i) {
        std::string path;
        if (args[i] == "--config" && i + 1 < args.size())
            path = args[i + 1];
        else if (args[i].rfind("--config=", 0) == 0)
            path = args[i].substr(9);
        else
            continue;
        if (path.empty()) return "--config needs a file name";
        std::string text;
        // Reads at most 1 MiB.
        const zs::ReadResult r = zs::ReadRegularFile(path, 1 << 20, text);
        if (!r.ok()) return "cannot read config file " + path + ": " + r.message;
        if (std::string e = ReadConfigText(text, path, out); !e.empty()) return e;
        // Only the first --config is read. A second one is refused as a duplicate by the loop
        // below.
        break;
    }
    // Separate from the set in ReadConfigText, so an option may appear in both the file and the
    // arguments, and the argument wins.
    std::set<std::string> seen;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        if (arg == "--help" || arg == "-h") {
            out.help = true;
            // Parsing goes on, so a mistake in another argument is still reported in spite of
            // --help.
            continue;
        }
        // The length test refuses a bare "--", which would leave an empty name.
        if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) return "unexpected argument '" + arg + "'";
        std::string name = arg.substr(2), value;
        bool inlineValue = false;
        // Splits "--name=value" at the first '=', so the value can hold others.
        if (const size_t eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
            inlineValue = true;
        }
        if (!seen.insert(name).second) return "--" + name + " given twice";
        if (name == "config") {
            // Steps over the file name, which the first loop has already used.
            if (!inlineValue) ++i;
            continue;
        }
        const Option* o = Find(name);
        if (!o) return "unknown option '--" + name + "'";
        if (!o->takesValue && inlineValue) return "--" + name + " takes no value";
        if (o->takesValue && !inlineValue) {
            // Text that starts with "--" is taken as the next option: "--address --port 1" reports
            // that --address needs a value. The form --name=value can still pass such text.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)
                return "--" + name + " needs a value";
            value = args[++i];
        }
        if (std::string e = o->set(value, out); !e.empty()) return "--" + name + " " + e;
    }
    // Runs on the merged result, so a certificate named in the file and a key given as an argument
    // count as a pair.
    return CheckServerOptions(out);
}

std::string CheckServerOptions(const ServerOptions& o) {
    // A request for help passes whatever else is set.
    if (o.help) return {};
    // The two tests differ when exactly one of the files is given.
    if (o.tlsCert.empty() != o.tlsKey.empty()) return "--tls-cert and --tls-key go together";
    if (o.tlsCert.empty() && !o.allowPlainHttp && !zs::IsLoopbackHost(o.address))
        return "refusing plain HTTP on " + o.address +
               ", which is not a loopback address: give --tls-cert and --tls-key, or --allow-plain-http when "
               "a "
               "TLS proxy stands in front";
    return {};
}

// Written by hand and not built from Options(), so a new option, range or default has to be
// changed here too.
std::string UsageText() {
    return "usage: zstreet-cloud [OPTIONS]\n"
           "The zstreet account and cloud save server. Prints 'listening on http://ADDRESS:PORT' first;\n"
           "stops cleanly on SIGTERM or SIGINT.\n"
           "  --config FILE              read options from FILE: lines 'name = value' ('name' alone for a\n"
           "                             flag), '#' comments; the command line wins\n"
           "  --address ADDR             address to listen on (default 127.0.0.1)\n"
           "  --port N                   port (default 8787; 0 picks a free one)\n"
           "  --database URL             sqlite:PATH (default sqlite:zstreet-cloud.db) or\n"
           "                             postgresql://USER@HOST:PORT/DB (password: PGPASSFILE, PGPASSWORD)\n"
           "  --tls-cert FILE            serve HTTPS with this certificate chain (PEM) ...\n"
           "  --tls-key FILE             ... and this private key (PEM)\n"
           "  --allow-plain-http         allow plain HTTP on an address that is not loopback\n"
           "  --threads N                request threads (default 32)\n"
           "  --db-connections N         database connections (default 8)\n"
           "  --max-body BYTES           largest request body (default 262144)\n"
           "  --max-record BYTES         largest player data, keys and values (default 65536)\n"
           "  --token-days N             session lifetime in days (default 30)\n"
           "  --signin-limit-account N   failed sign-ins per account per window (default 10; 0 = off)\n"
           "  --signin-limit-address N   failed sign-ins per address per window (default 100; 0 = off)\n"
           "  --signup-limit-address N   sign-ups per client address per window (default 20; 0 = off)\n"
           "  --rate-window SECONDS      window of the limits above (default 900)\n"
           "  --hash-concurrency N       password hashes at once (default: processors, at most 4)\n"
           "  --pwhash-ops N             Argon2id passes (default and least 2)\n"
           "  --pwhash-mem MIB           Argon2id memory in MiB (default and least 64)\n"
           "  --quiet                    no line per request on standard error\n"
           "  --help                     show this text\n";
}

}  // namespace zcloud
