/*
 * Starts and ends an application object by hand and checks which resource module it picks and
 * which help file path it builds. Both results are globals, so the fixture clears them before a
 * test and restores a running state after it. The language, the configured folder and a vendor's
 * own help file decide the path.
 */
#include "entry/application.h"

#include "platform/host/resources.h"
#include "support/host_fixture.h"

namespace zyv {
namespace {

// The test program has run the application object already, so each test starts by undoing that.
class ApplicationTest : public HostFixture {
protected:
    ApplicationTest() { Unload(); }
    ~ApplicationTest() override {
        Unload();
        rig::host::Reset();
        // Starts the application again, for tests elsewhere in the program that count on it
        // running.
        m_app.InitInstance();
    }

    void Unload() {
        m_app.ExitInstance();
        // Without this a path from an earlier start could pass for a fresh one.
        g_szHelpFilePath[0] = '\0';
    }
    static void Configure(const std::string& key, const char* name, const std::string& value) {
        rig::host::SetConfig("ZYVREGISTRY\\Registry\\HKEY_LOCAL_MACHINE\\Software\\Zyvan\\Quarry\\" + key,
                             name, value);
    }

    CZyvScsiApp m_app;
};

TEST_F(ApplicationTest, UsesTheLocalizedResourcesUntilItExits) {
    int library = 0;
    rig::host::SetResourceModule(&library);
    EXPECT_TRUE(m_app.InitInstance());
    EXPECT_EQ(g_hResourceModule, &library);

    m_app.ExitInstance();
    // The second exit must not close the module again, or the count below would be 3.
    m_app.ExitInstance();
    EXPECT_EQ(rig::host::CallCount("TXR_Close"), 2);  // the fixture's and this one
    EXPECT_EQ(rig::host::OpenResourceCount(), 0);
}

TEST_F(ApplicationTest, WithoutLocalizedResourcesItsOwnAndEnglishServe) {
    rig::host::SetLanguage("DEU");
    Configure("1.0\\HelpPath", "DEFAULT", "C:\\Help");
    rig::host::FailCall("TXR_Open", -1);
    EXPECT_TRUE(m_app.InitInstance());
    // The fallback is the module itself. The help file is then the plain REXHELP.chm although the
    // language is DEU.
    EXPECT_EQ(g_hResourceModule, g_hModuleInstance);
    EXPECT_STREQ(g_szHelpFilePath, "C:\\Help\\REXHELP.chm");
}

TEST_F(ApplicationTest, HelpPathFollowsLanguageAndVendor) {
    struct Case {
        const char* language;
        std::string folder;
        const char* vendorKey;
        std::string path;
    };
    // 247 characters and the 12 of "\\REXHELP.chm" make 259, which leaves room for the terminator
    // in 260. One character more gives an empty path, not a cut one.
    const std::string longest(247, 'x');
    // A vendor's file serves one language: the one under Vendor is used for ENU and the one under
    // Vendor\DEU for German. "DEUxy" counts as DEU.
    const Case cases[] = {
        {"ENU", "C:\\Help", "Vendor\\DEU", "C:\\Help\\REXHELP.chm"},
        {"ENU", "C:\\Help", "Vendor", "C:\\Help\\Custom.chm"},
        {"DEUxy", "C:\\Help", "Vendor", "C:\\Help\\REXHELP_DEU.chm"},
        {"DEU", "C:\\Help", "Vendor\\DEU", "C:\\Help\\Custom.chm"},
        {"ENU", "", "Vendor", ""},
        {"ENU", longest, "Other", longest + "\\REXHELP.chm"},
        {"ENU", longest + "x", "Other", ""},
    };
    for (const Case& c : cases) {
        Unload();
        rig::host::Reset();
        rig::host::SetLanguage(c.language);
        // An empty folder leaves the help path unconfigured, and then a vendor's file alone gives
        // no path.
        if (!c.folder.empty()) Configure("1.0\\HelpPath", "DEFAULT", c.folder);
        Configure(c.vendorKey, "OEMHELPFILE", "Custom.chm");
        EXPECT_TRUE(m_app.InitInstance());
        EXPECT_EQ(g_szHelpFilePath, c.path);
    }
}

}  // namespace
}  // namespace zyv
