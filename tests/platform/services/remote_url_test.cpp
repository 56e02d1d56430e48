/*
 * Runs a table of server addresses through ParseCloudUrl and checks either the origin it yields or
 * that it gives a reason for refusing. Loopback detection is then tested directly, because it
 * decides where plain HTTP is accepted without the extra permission.
 */
#include <gtest/gtest.h>

#include "platform/services/RemoteBackend.h"

namespace zs {
namespace {

TEST(CloudUrl, ReadsServerAddressesAndRefusesPlainHttpOffThisMachine) {
    struct Case {
        const char* text;
        bool allowPlain;
        const char* origin;  // null: refused
    };
    // An accepted origin is normalised: scheme in lower case, no trailing slash, and the port
    // written out, 443 for https and 80 for http if none was given. "127.0.0.1.example.com" only
    // starts like a loopback address; it is an ordinary domain name. Ports 0 and 65536 lie just
    // outside the valid range of 1 to 65535.
    const Case cases[] = {
        {"https://cloud.example.com", false, "https://cloud.example.com:443"},
        {"HTTPS://cloud.example.com:8443/", false, "https://cloud.example.com:8443"},
        {"http://127.0.0.1:8787", false, "http://127.0.0.1:8787"},
        {"http://localhost", false, "http://localhost:80"},
        {"http://[::1]:9000", false, "http://[::1]:9000"},
        {"https://[2001:db8::1]:443", false, "https://[2001:db8::1]:443"},
        {"http://cloud.example.com", false, nullptr},
        {"http://192.168.1.20:8787", false, nullptr},
        {"http://127.0.0.1.example.com", false, nullptr},
        {"http://cloud.example.com", true, "http://cloud.example.com:80"},
        {"ftp://cloud.example.com", false, nullptr},
        {"cloud.example.com", false, nullptr},
        {"https://", false, nullptr},
        {"https://host:0", false, nullptr},
        {"https://host:65536", false, nullptr},
        {"https://host:", false, nullptr},
        {"https://host:12ab", false, nullptr},
        {"https://host/path", false, nullptr},
        {"https://user:pw@host", false, nullptr},
        {"https://host?x=1", false, nullptr},
        {"https://ho st", false, nullptr},
        {"https://[::1", false, nullptr},
    };
    for (const Case& c : cases) {
        // A fresh result for each case, so nothing carries over from the one before.
        CloudUrl u;
        const std::string error = ParseCloudUrl(c.text, c.allowPlain, u);
        if (c.origin) {
            EXPECT_EQ(error, "") << c.text;
            EXPECT_EQ(u.Origin(), c.origin) << c.text;
        } else {
            EXPECT_NE(error, "") << c.text;
        }
    }
    // Any address in 127.x.x.x counts, but it needs four parts of at most 255 each.
    EXPECT_TRUE(IsLoopbackHost("127.1.2.3"));
    EXPECT_FALSE(IsLoopbackHost("127.1.2"));
    EXPECT_FALSE(IsLoopbackHost("127.0.0.256"));
    EXPECT_FALSE(IsLoopbackHost("0.0.0.0"));
}

}  // namespace
}  // namespace zs
