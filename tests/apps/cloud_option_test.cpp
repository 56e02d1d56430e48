// --cloud: which backend a run's services use, and the addresses refused at the command line.
#include <gtest/gtest.h>

#include "apps/zstreet/Options.h"
#include "apps/zstreet/Sim.h"
#include "platform/services/ServiceBackend.h"
#include "platform/services/Services.h"

namespace app {
namespace {

// Describe() makes the choice visible: a cloud backend names its address, the embedded one its
// database file under the data folder.
TEST(CloudOption, ChoosesTheBackendAndRefusesUnsafeAddresses) {
    SimOptions o;
    ASSERT_EQ(ParseSimOptions({"--cloud", "https://cloud.example.com:8443"}, o), "");
    EXPECT_EQ(MakeServices(o.common, "/tmp/zs-data", true)->backend().Describe(),
              "https://cloud.example.com:8443");
    SimOptions none;
    ASSERT_EQ(ParseSimOptions({}, none), "");
    EXPECT_EQ(MakeServices(none.common, "/tmp/zs-data", true)->backend().Describe(),
              "the embedded store /tmp/zs-data/cloud.db");

    struct Case {
        std::vector<std::string> args;
        std::string error;  // "" accepted
    };
    // Both parsers must return exactly these texts. Plain http to this machine passes without the
    // extra flag, while another host needs it; the flag alone or with a value is refused.
    const Case cases[] = {
        {{"--cloud", "http://127.0.0.1:8787"}, ""},
        {{"--cloud=http://cloud.example.com", "--cloud-allow-http"}, ""},
        {{"--cloud", "http://cloud.example.com"},
         "--cloud: plain http is only allowed to this machine (passwords would cross the network "
         "unencrypted): use "
         "https://, or allow plain http for cloud.example.com explicitly"},
        {{"--cloud", "cloud.example.com"},
         "--cloud: the cloud address must start with https:// or http://, got 'cloud.example.com'"},
        {{"--cloud"}, "--cloud needs a value"},
        {{"--cloud-allow-http"}, "--cloud-allow-http needs --cloud"},
        {{"--cloud-allow-http=yes", "--cloud", "https://x"}, "--cloud-allow-http takes no value"},
    };
    for (const Case& c : cases) {
        // New options for each row, so nothing accepted in one row carries over to the next.
        SimOptions x;
        EXPECT_EQ(ParseSimOptions(c.args, x), c.error) << c.args[0];
        DesktopOptions d;
        EXPECT_EQ(ParseDesktopOptions(c.args, d), c.error) << c.args[0];
    }
}

// A missing setting and an empty one both mean the embedded store. An address without a port is
// described with the default of its scheme, 443 for https and 80 for http.
TEST(CloudOption, TheSettingsAddressChoosesTheBackendOrIsRefusedWithItsName) {
    struct Case {
        std::optional<std::string> url;
        bool allowHttp;
        std::string backend;  // "" refused
        std::string error;
    } cases[] = {
        {std::nullopt, false, "the embedded store /tmp/zs-data/cloud.db", ""},
        {"", false, "the embedded store /tmp/zs-data/cloud.db", ""},
        {"https://cloud.example.com", false, "https://cloud.example.com:443", ""},
        {"http://cloud.example.com", true, "http://cloud.example.com:80", ""},
        {"http://cloud.example.com", false, "", "cloudUrl: plain http is only allowed to this machine"},
        {"ftp://x", false, "", "cloudUrl: the cloud address must start with https:// or http://"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto backend = ChooseCloudBackend(c.url, c.allowHttp, "/tmp/zs-data", error);
        const std::string label = c.url.value_or("(none)");
        // A refused address gives a null backend, which is compared as "".
        EXPECT_EQ(backend ? backend->Describe() : "", c.backend) << label;
        // rfind from position 0 tests for a prefix, so the rows can leave out the end of the
        // message.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << label << " gave: " << error;
        // An empty prefix matches any message, so the check above cannot catch an unexpected error
        // in an accepted row; this one does.
        EXPECT_EQ(error.empty(), c.error.empty()) << label;
    }
}

// The command line wins even when the setting is valid too. A refused setting does not stop the
// run: it falls back to the embedded store and reports the reason through the warning, prefixed
// with the settings file's name.
TEST(CloudOption, CommandLineBeatsTheSettingAndARefusedSettingKeepsTheEmbeddedStore) {
    SimOptions cli, none;
    ASSERT_EQ(ParseSimOptions({"--cloud", "https://a.example.com"}, cli), "");
    ASSERT_EQ(ParseSimOptions({}, none), "");
    struct Case {
        // A reference, so `cli` and `none` have to outlive the table.
        const CommonOptions& options;
        std::string setting;
        std::string backend;
        std::string warning;
    } cases[] = {
        {cli.common, "https://b.example.com", "https://a.example.com:443", ""},
        {none.common, "https://b.example.com", "https://b.example.com:443", ""},
        {none.common, "", "the embedded store /tmp/zs-data/cloud.db", ""},
        {none.common, "http://b.example.com", "the embedded store /tmp/zs-data/cloud.db",
         "settings.json: cloudUrl: plain http is only allowed to this machine"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that a warning from one row cannot be taken for the next
        // row's.
        std::string warning;
        EXPECT_EQ(MakeServices(c.options, "/tmp/zs-data", true, c.setting, &warning)->backend().Describe(),
                  c.backend)
            << c.setting;
        EXPECT_EQ(warning.rfind(c.warning, 0), 0u) << c.setting << " gave: " << warning;
        // Needed beside the prefix test, which an empty expected warning would pass with any text.
        EXPECT_EQ(warning.empty(), c.warning.empty()) << c.setting;
    }
}

}  // namespace
}  // namespace app
