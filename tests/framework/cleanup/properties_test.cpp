// What the source asks of the property models: the endorser's counter and text, and the sheet.
#include "framework/cleanup/cleanup_fixture.h"
#include "ui/dialog_requests.h"
#include "ui/models/adv_properties.h"

namespace zyv {
namespace {

// The fixture doubles as the dialog service. It installs itself on construction and withdraws on
// destruction, so no later test can call into a destroyed object.
class CleanupProperties : public CleanupFixture, public Dialogs {
protected:
    CleanupProperties() { ReplaceDialogs(this); }
    ~CleanupProperties() override { ReplaceDialogs(nullptr); }

    // Plays the user: it keeps the request for inspection, moves one page on and closes the sheet
    // with the prepared answer.
    DialogResult RunSheet(ZyvScsiAdvProperties& properties, const SheetRequest& request) override {
        m_request = request;
        ++properties.m_nActivePage;
        return m_answer;
    }

    SheetRequest m_request;
    DialogResult m_answer = DialogResult::Ok;
};

TEST_F(CleanupProperties, TheCounterFollowsFedPagesAndCanBeRewound) {
    const char* const start = "EA.page.index.start.value";
    m_host.Set("EA.Endorse.capable", 1);
    m_host.Set("EA.page.index.capable", 0x83);
    m_host.Set("EA.page.index.max.digits", 5);
    m_host.ui.Set("EA.Endorse.enable", 1);
    m_host.ui.Set("EA.page.index.enable", 0x82);
    m_host.ui.Set("EA.page.index.digit.count", 5);
    m_host.ui.Set("EA.page.index.inc.value", 1);
    m_driver.movesCounter = true;
    m_driver.results = {{"EA.text", BagValue("00041")}, {"EA.page.index", BagValue(41u)}};

    m_host.ui.Set(start, 7);
    m_record.wScanPaperSource = 2;
    EXPECT_EQ(Write(66, 0), 0);  // no page yet
    EXPECT_EQ(m_host.ui.Dword(start), 7u);

    // The scanner reports 41 for the page. Where the paper source counts, the next start value is
    // 41 + 1 = 42, and writing 66 takes it back to 41. Which source counts depends on the make: 4
    // does for BBH but not for Fujitsu.
    const struct {
        const char* make;
        std::uint16_t source;
        std::uint32_t next, rewound;
    } cases[] = {{"Fujitsu", 2, 42, 41}, {"Fujitsu", 4, 7, 7}, {"BBH", 4, 42, 41}, {"BBH", 1, 7, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        CopyText(m_record.szMakeDesc, c.make);
        m_record.wScanPaperSource = c.source;
        // A counting row leaves 41 behind, so the value must be reset before a row that expects an
        // untouched 7.
        m_host.ui.Set(start, 7);
        ASSERT_EQ(Page(), 0);
        EXPECT_EQ(m_host.ui.Dword(start), c.next);
        EXPECT_EQ(Write(66, 0), 0);
        EXPECT_EQ(m_host.ui.Dword(start), c.rewound);
    }

    m_record.wScanPaperSource = 2;
    // Failing to store the counter does not fail the page.
    rig::host::FailKey(start, -777);
    EXPECT_EQ(Page(), 0);
}

// The model matters as well as the make: "{" passes for a BBH 9000 and is refused for an 8000.
// Makes and models appear in differing case on purpose of the lookup, and an unknown make has its
// own set.
TEST_F(CleanupProperties, EndorserTextIsCheckedAgainstTheScannersCharacters) {
    const struct {
        const char *make, *model, *good, *bad;
    } cases[] = {
        {"Fujitsu", "9", "a:1", "^"},   {"bbh", "9000", "{", "\t"},    {"BBH", "8000", "^", "{"},
        {"KODAK", "i5600V", "{", "\t"}, {"Kodak", "I5200V", "^", "{"}, {"Canon", "9", "!", "{"},
        {"Other", "9", "^", "!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        CopyText(m_record.szMakeDesc, c.make);
        CopyText(m_record.szModelDesc, c.model);
        // The text travels as a pointer inside the integer parameter.
        EXPECT_EQ(Write(2407, reinterpret_cast<std::uintptr_t>(c.good)), 0);
        EXPECT_EQ(Write(2407, reinterpret_cast<std::uintptr_t>(c.bad)), -125);
    }
}

TEST_F(CleanupProperties, TheSheetOpensAsATreeOnTheLastPageAndSavesAfterOk) {
    const char* const activePage = "AdvancedProperties.Tab.ActivePage";
    // A new property object per call means that the page can survive only through the setting.
    const auto show = [&] {
        bh8000AdvProperties properties;
        return m_driver.ShowAdvancedProperties(&properties, nullptr);
    };
    EXPECT_EQ(m_driver.ShowAdvancedProperties(nullptr, nullptr), -24);

    m_host.ui.Set(activePage, 2);
    EXPECT_EQ(show(), 0);
    EXPECT_EQ(m_request.startPage, 2);
    EXPECT_TRUE(m_request.treeView);
    EXPECT_EQ(m_request.helpLanguage, "ENU");

    // The first sheet opened on 2 and saved 3. Neither the failed save nor the cancelled sheet
    // writes a 4, so 3 remains.
    rig::host::FailCall("BGS_SetSettingDword", -777);
    EXPECT_EQ(show(), -777);
    m_answer = DialogResult::Cancelled;
    EXPECT_EQ(show(), -52);
    EXPECT_EQ(m_host.ui.Dword(activePage), 3u);
}

}  // namespace
}  // namespace zyv
